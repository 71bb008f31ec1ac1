#pragma once

#include "calcconfig/calcconfigfiles.h"
#include "common/foldertable.h"
#include "common/scriptedprompter.h"
#include "dialogtexts/dialogtextfiles.h"
#include "dialogtexts/missingfilequestion.h"
#include "session/datatreeinstaller.h"
#include "session/session.h"
#include "settings/configmodulesettings.h"
#include "testdataroot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <QMap>

namespace tarvin::test {

// A session on its own copy of the installed data tree as login leaves it:
// QZ_FIRM01 selected, the folder table, the dialog texts of the language, the
// firm's configuration and the program's settings read. The user list is left
// empty.
class InstalledSession
{
public:
    explicit InstalledSession(const QString &languageSuffix = QStringLiteral(".GER"))
    {
        copyTree(installedTree().path(QString()), root.path(QString()));
        ProgramState &state = session.state;
        state.DataRoot = root.dataRoot();
        ReadFolderTable(state);
        state.LanguageSuffix = languageSuffix;
        state.FirmFolderIndex = 2;
        SelectFirmFolder(state);
        LoadDialogTexts(state, session.texts, session.config);
        ReadCalcConfig(state, session.config, MissingConfigFileQuestion(session.texts), prompter);
        ReadConfigModuleSettings(state, session.moduleSettings);
        prompter.clear();
    }

    // Every file of the tree with a hash of its content, to show that nothing was written.
    QMap<QString, QByteArray> fingerprint() const
    {
        QMap<QString, QByteArray> files;
        const QDir base(root.path(QString()));
        QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(base.relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
        return files;
    }

    TestDataRoot root;
    Session session;
    ScriptedPrompter prompter;

private:
    // Installing takes seconds (the databases are synced to disk); copying does not.
    static const TestDataRoot &installedTree()
    {
        static const TestDataRoot tree;
        static const bool installed = [] {
            if (const QString error = InstallDataTree(tree.path(QString())); !error.isEmpty())
                qFatal("cannot install the data tree: %s", qPrintable(error));
            return true;
        }();
        Q_UNUSED(installed);
        return tree;
    }

    // QFile::copy syncs every file to disk, which makes a test wait seconds.
    static void copyTree(const QString &from, const QString &to)
    {
        std::error_code error;
        std::filesystem::copy(from.toStdString(), to.toStdString(),
                              std::filesystem::copy_options::recursive
                                  | std::filesystem::copy_options::overwrite_existing,
                              error);
        if (error)
            qFatal("cannot copy the data tree: %s", error.message().c_str());
    }
};

} // namespace tarvin::test
