/*
 * Builds a data tree in a new or empty folder by running six steps in a fixed order, each
 * returning an error text that is empty on success. The steps share one Session: the first ones
 * fill its state, settings and users, and the firm steps start from copies of its state. The
 * resource tree is copied first because later steps read files from it. The first error ends the
 * run and leaves what was written so far in place, so another run needs an empty folder again.
 */
#include "datatreeinstaller.h"

#include "calcconfig/calcconfigfiles.h"
#include "calcconfig/calcconfigmembers.h"
#include "common/datafile.h"
#include "common/foldertable.h"
#include "common/windows1252.h"
#include "demopricelists.h"
#include "dialogtexts/dialogtextfiles.h"
#include "masterdata/sqlscript.h"
#include "session/session.h"
#include "settings/textscrambler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace tarvin {
namespace {

const QString kResources = QStringLiteral(":/install/");

// The installation keeps its texts in UTF-8 with LF; the suite reads Windows-1252
// with CR LF. Pictures and the HTML help pages (which declare UTF-8) stay as they are.
bool isSuiteText(const QString &fileName)
{
    static const QStringList suffixes{"GER", "ENG", "rtf", "cfg", "txt"};
    // Only the last suffix counts, in either case: a.ger and A.GER are both converted, a.html is
    // copied byte for byte.
    return suffixes.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

QByteArray resource(const QString &name)
{
    QFile file(kResources + name);
    // A name that cannot be opened gives the same empty bytes as an empty resource; callers cannot
    // tell the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines of an installation list, without comments and blank lines.
QStringList listLines(const QString &name)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(resource(name)).split(QLatin1Char('\n'))) {
        // A # marks a comment only in the first column. Kept lines are not trimmed, so blanks at
        // their ends reach the assignment.
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    }
    return lines;
}

// Holds the folder in two spellings: m_directory with forward slashes for the Qt calls made
// through target(), and DataRoot in the session for the readers and writers of the suite's files.
class Installer
{
public:
    explicit Installer(const QString &directory)
        : m_directory(QDir(directory).absolutePath())
    {
        // The closing backslash is needed, since paths are made by appending names such as
        // QZ_INIT\USER\config.cfi directly to DataRoot.
        m_session.state.DataRoot = QDir::toNativeSeparators(m_directory) + QLatin1Char('\\');
        m_session.state.LanguageSuffix = kGermanSuffix;
    }

    QString run()
    {
        // The settings step fills the folder table before the firm steps select from it, and the
        // protected files need the installation settings that copyTree brings.
        const QList<std::function<QString()>> steps{
            [this] { return copyTree(); },
            [this] { return writeSettingsFiles(); },
            [this] { return writeProtectedFiles(); },
            [this] { return installFirm(1, QStringLiteral("firmconfig-samples.txt")); },
            [this] { return installFirm(2, QStringLiteral("firmconfig.txt")); },
            [this] { return writePriceLists(); },
        };
        for (const auto &step : steps) {
            if (const QString error = step(); !error.isEmpty())
                return error;
        }
        return {};
    }

private:
    QString target(const QString &relative) const { return m_directory + QLatin1Char('/') + relative; }

    QString copyFile(const QString &source, const QString &relative) const
    {
        QByteArray bytes = resource(source);
        if (isSuiteText(relative)) {
            QString text = QString::fromUtf8(bytes);
            // The resource must hold bare LF; a CR LF in it would become CR CR LF.
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            bytes = Windows1252::encode(text);
            // Decoding the bytes again shows whether each character survived. A text that comes
            // back changed is refused before anything is written for it.
            if (Windows1252::decode(bytes) != text)
                return QStringLiteral("%1: holds characters that Windows-1252 cannot hold").arg(source);
        }
        // The tree walk lists files only, so the folder of each file is made here; mkpath also
        // succeeds when it already exists.
        if (!QDir().mkpath(QFileInfo(target(relative)).path()))
            return QStringLiteral("%1: cannot create the folder").arg(QFileInfo(target(relative)).path());
        return FailureText(DataFile::write(target(relative), bytes));
    }

    QString copyTree() const
    {
        const QString tree = kResources + QStringLiteral("tree/");
        QDirIterator files(tree, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            // For :/install/tree/QZ_INIT/a.txt the target is QZ_INIT/a.txt, while copyFile gets
            // tree/QZ_INIT/a.txt as source, because resource() puts kResources in front again.
            const QString relative = source.mid(tree.size());
            if (const QString error = copyFile(source.mid(kResources.size()), relative); !error.isEmpty())
                return error;
        }
        return {};
    }

    QString writeSettingsFiles()
    {
        ProgramState &state = m_session.state;
        state.FolderDescription[1] = QStringLiteral("Demo-Spritzgießerei");
        state.FolderActive[1] = 1;
        if (const auto failure = WriteFolderTable(state))
            return failure->text();
        // copyTree makes just those folders that hold a file, so the folder of config.cfi is made
        // here.
        QDir().mkpath(target(QStringLiteral("QZ_INIT/USER")));
        ConfigModuleSettings &settings = m_session.moduleSettings;
        // EditMode and BackgroundFlag get the values that every later read of config.cfi sets as
        // well, and the Autowerte get the same standard values, so reading the new file back
        // changes none of them.
        settings.EditMode = 2;
        settings.BackgroundFlag = 1;
        settings.WindowArrangement = 2;
        ApplyDefaultAutowerte(settings);
        return FailureText(WriteConfigModuleSettings(state, settings));
    }

    QString writeProtectedFiles()
    {
        // Has to be read from the copied tree before the user and password files are written,
        // because their scrambler is made from these settings.
        const auto installation = ReadInstallationSettings(m_session.state.DataRoot);
        if (!installation.ok())
            return ProblemTexts(installation.problems).join(QLatin1Char('\n'));
        m_session.installation = installation.settings;
        const TextScrambler scrambler(installation.settings);

        UserList &users = m_session.users;
        users.UserCount = 1;
        users.user(1).UserField1 = QStringLiteral("Administrator");
        users.user(1).UserField2 = QStringLiteral("Verwaltung");
        users.user(1).UserName = QStringLiteral("admin");
        for (VariantValue &rights : users.user(1).UserRights)
            rights = qint16(3);
        users.MultiUserMode = qint16(0);
        if (const auto failure = WriteUserFile(m_session.state, scrambler, users))
            return failure->text();
        // Reading the missing password table creates it with the initial passwords.
        const ReadProblems problems =
            ReadPasswordTable(m_session.state, installation.settings, scrambler, m_session.passwords);
        // Joining an empty list gives an empty string, which run() takes as success; a single
        // reported problem ends the installation.
        return ProblemTexts(problems).join(QLatin1Char('\n'));
    }

    QString createDatabases(const ProgramState &state) const
    {
        // Gives the schema script first and the demo script of the same name second, as the demo
        // data need the tables.
        const auto scripts = [](const QString &name) {
            return QStringList{QString::fromUtf8(resource(QStringLiteral("schema/") + name)),
                               QString::fromUtf8(resource(QStringLiteral("demo/") + name))};
        };
        if (const QString error = SqlScript::createDatabase(state.MasterDatabase, scripts(QStringLiteral("master.sql")));
            !error.isEmpty())
            return error;
        return SqlScript::createDatabase(state.ProjectDatabase, scripts(QStringLiteral("projects.sql")));
    }

    QString installFirm(qint16 index, const QString &configList)
    {
        // A copy, so that selecting this firm leaves the session's state unchanged for the next
        // firm and the price lists.
        ProgramState state = m_session.state;
        state.FirmFolderIndex = index;
        // Must follow the index and precede createDatabases, which takes both database paths from
        // this state.
        SelectFirmFolder(state);
        const QString folder = FirmFolderTable()[index].FolderName;
        // mkpath creates the missing parents too, so this one call makes the firm folder and its
        // firmdata folder.
        if (!QDir().mkpath(target(folder + QStringLiteral("/firmdata"))))
            return QStringLiteral("%1: cannot create the folder").arg(target(folder));
        if (const QString error = createDatabases(state); !error.isEmpty())
            return error;

        // A new configuration holds what every read of the files would make of it,
        // so that the first save of a screen changes nothing it does not show.
        CalcConfig config;
        config.WaehrungsEinheit = QStringLiteral("EUR");
        config.Dezimaltrennung = QStringLiteral(",");
        config.TausenderTrennung = QStringLiteral(".");
        config.FertigungskostenFlexibel = 1;
        config.EinBlattLinienFarbe = 255.0;
        DialogTextCatalogue texts;
        LoadDialogTexts(state, texts, config); // the field table defaults become the firm's texts
        // Runs after LoadDialogTexts, which fills the texts, and before the lists below, so that
        // an assignment in a list can still replace a copied text.
        for (int i = 1; i <= config.IndividualDialogAnzahl[22]; ++i)
            config.IndividualErgebnisText[i] = texts.StandardErgebnisText[i];
        // The firm's own list goes first; where both lists set the same value, the one in
        // importdefinition.txt stays.
        for (const QString &list : {configList, QStringLiteral("importdefinition.txt")}) {
            if (const QString error = assign(config, list); !error.isEmpty())
                return error;
        }
        // Written once, after both lists: a rejected assignment leaves the firm without a
        // configuration file, though its databases already exist.
        return FailureText(WriteCalcConfig(state, config));
    }

    static QString assign(CalcConfig &config, const QString &list)
    {
        // Stops at the first rejected line; the assignments before it stay in config, which both
        // callers then discard.
        for (const QString &assignment : listLines(QStringLiteral("demo/") + list)) {
            const auto result = AssignCalcConfigValue(config, assignment);
            if (result.status != AssignmentStatus::Ok)
                return QStringLiteral("demo configuration %1: %2").arg(list, result.message);
        }
        return {};
    }

    // The price lists follow the column borders of the demo import definition.
    QString writePriceLists() const
    {
        CalcConfig definition;
        if (const QString error = assign(definition, QStringLiteral("importdefinition.txt")); !error.isEmpty())
            return error;
        return FailureText(WriteDemoPriceLists(m_session.state.DataRoot,
                                           QString::fromUtf8(resource(QStringLiteral("demo/pricelist.tsv"))),
                                           definition));
    }

    QString m_directory;
    Session m_session;
};

} // namespace

QString InstallDataTree(const QString &directory)
{
    const QDir dir(directory);
    // Hidden and system entries count as content. Without NoDotAndDotDot the entries . and ..
    // would make every folder look filled. A path naming a file passes this test, as
    // QDir::exists() asks for a folder, and then fails at mkpath.
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return QStringLiteral("%1: the folder is not empty; a data tree is only created in a new or empty folder")
            .arg(QDir::toNativeSeparators(dir.absolutePath()));
    if (!QDir().mkpath(directory))
        return QStringLiteral("%1: cannot create the folder").arg(QDir::toNativeSeparators(dir.absolutePath()));
    return Installer(directory).run();
}

} // namespace tarvin
