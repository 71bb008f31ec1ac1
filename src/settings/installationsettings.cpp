/*
 * Turns the lines of the installation file into checked settings, or into one problem with empty
 * settings. The bytes become a hash of keys and values, the hash becomes the settings, and both
 * are then checked: first for missing keys, then for broken rules. Only the first fault found is
 * reported. The address of the local help folder is filled in by the read from disk alone, because
 * it depends on the data root, which the parsing of bytes does not know.
 */
#include "installationsettings.h"

#include "common/datafile.h"
#include "common/datapath.h"
#include "common/keyvaluelines.h"

#include <QDir>
#include <QHash>
#include <QUrl>

#include <functional>

namespace tarvin {
namespace {

// Pair B is 10 characters longer, 79 - 69, and ruleBreaks cuts plain alphabet B at this length to
// check those 10 by themselves.
constexpr int kPairALength = 69;
constexpr int kPairBLength = 79;
constexpr int kFillerLength = 5;

using Values = QHash<QString, QString>;
using CharacterRule = std::function<bool(QChar)>;

// Letters are compared by ASCII range, so an umlaut is refused although it is a letter. The set
// has 26 + 26 + 10 + 7 = 69 members, exactly kPairALength, so a plain alphabet A that passes holds
// each of them once and only their order is free.
bool isPlainACharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
           || QStringLiteral(" ()-@_|").contains(c);
}

// These are 10 characters, as many as pair B has beyond pair A, so together with the check for
// doubles each of them must occur once.
bool isPlainBExtra(QChar c) { return QStringLiteral("!#$%&'./:=").contains(c); }

// Each check gives the reason why a value breaks its rule, empty when it holds.
QString lengthReason(const QString &value, int length)
{
    if (value.size() == length)
        return {};
    return QStringLiteral("has %1 characters instead of %2").arg(value.size()).arg(length);
}

// A double would break the way back, since the substitution finds a character at its first place
// only. With plain "abc" and substitute "xyx", c is stored as x, and x is read back as a.
QString distinctReason(const QString &value, int length)
{
    const QString reason = lengthReason(value, length);
    if (!reason.isEmpty())
        return reason;
    // Each character is looked for among those before it, so the first needs no check. In "abca"
    // the double shows at i = 3, where left(3) is "abc".
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value.left(i).contains(value[i]))
            return QStringLiteral("holds the character \"%1\" twice").arg(value[i]);
    }
    return {};
}

// An empty value passes, as there is no character to refuse; a caller that needs some text checks
// that itself, as passwordReason does.
QString charactersReason(const QString &value, const CharacterRule &allowed, const QString &what)
{
    for (const QChar c : value) {
        if (!allowed(c))
            return QStringLiteral("holds the character \"%1\", which is not one of %2").arg(QString(c), what);
    }
    return {};
}

// With both alphabets of pair B beginning with those of pair A, a character of pair A is scrambled
// to the same substitute by either pair. The key only names the other alphabet in the message.
QString beginningReason(const QString &value, const QString &beginning, const QString &key)
{
    return value.startsWith(beginning) ? QString() : QStringLiteral("does not begin with %1").arg(key);
}

// The checks come as functions, so a later one runs only when those before it hold. This lets it
// rely on them, for instance on the length.
QString firstReason(std::initializer_list<std::function<QString()>> checks)
{
    for (const auto &check : checks) {
        const QString reason = check();
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

// A password-table text loses every character outside plain alphabet B when it is
// stored, so a filler or initial password with such a character would not be the
// one the administrator was given.
QString storableReason(const InstallationSettings &s, const QString &value)
{
    const auto inPlainB = [&](QChar c) { return s.ScramblerPlainB.contains(c); };
    return charactersReason(value, inPlainB, QStringLiteral("ScramblerPlainB"));
}

QString passwordReason(const InstallationSettings &s, const QString &password)
{
    // An empty entry opens nothing in PasswordOpensProgram, so an empty initial password would be
    // of no use.
    if (password.isEmpty())
        return QStringLiteral("is empty");
    return storableReason(s, password);
}

// Every character read from the Windows-1252 file can be written back to it, so the
// alphabets need no check of their own for that.
QList<std::pair<QString, QString>> ruleBreaks(const InstallationSettings &s)
{
    const QString plainAWhat = QStringLiteral("a-z, A-Z, 0-9, the blank and ( ) - @ _ |");
    const QString plainBWhat = QStringLiteral("! # $ % & ' . / : =");
    // A value shorter than 69 characters gives an empty text here, which does no harm: the length
    // check in the list below comes first and reports it.
    const QString plainBExtras = s.ScramblerPlainB.mid(kPairALength);
    // The order counts, because settingsError reports the first reason that is not empty. Pair A
    // stands before pair B, so a complaint about the beginning of B is made only when A itself has
    // passed.
    return {
        {QStringLiteral("ScramblerPlainA"),
         firstReason({[&] { return distinctReason(s.ScramblerPlainA, kPairALength); },
                      [&] { return charactersReason(s.ScramblerPlainA, isPlainACharacter, plainAWhat); }})},
        {QStringLiteral("ScramblerSubstituteA"), distinctReason(s.ScramblerSubstituteA, kPairALength)},
        {QStringLiteral("ScramblerPlainB"),
         firstReason({[&] { return distinctReason(s.ScramblerPlainB, kPairBLength); },
                      [&] {
                          return beginningReason(s.ScramblerPlainB, s.ScramblerPlainA,
                                                 QStringLiteral("ScramblerPlainA"));
                      },
                      [&] { return charactersReason(plainBExtras, isPlainBExtra, plainBWhat); }})},
        {QStringLiteral("ScramblerSubstituteB"),
         firstReason({[&] { return distinctReason(s.ScramblerSubstituteB, kPairBLength); },
                      [&] {
                          // Which characters a substitute alphabet holds is left free; only its
                          // length, its doubles and this beginning are checked.
                          return beginningReason(s.ScramblerSubstituteB, s.ScramblerSubstituteA,
                                                 QStringLiteral("ScramblerSubstituteA"));
                      }})},
        {QStringLiteral("PasswordFiller"),
         firstReason({[&] { return lengthReason(s.PasswordFiller, kFillerLength); },
                      [&] { return storableReason(s, s.PasswordFiller); }})},
        {QStringLiteral("InitialPassword50"), passwordReason(s, s.InitialPassword50)},
        {QStringLiteral("InitialPassword70"), passwordReason(s, s.InitialPassword70)},
    };
}

// HelpBaseAddress is not in this list because it may be absent. A key that is in the hash with an
// empty value counts as present and is left to the rules.
QString missingKey(const Values &values)
{
    for (const char *key : {"ScramblerPlainA", "ScramblerSubstituteA", "ScramblerPlainB",
                            "ScramblerSubstituteB", "PasswordFiller", "InitialPassword50",
                            "InitialPassword70"}) {
        if (!values.contains(QLatin1String(key)))
            return QLatin1String(key);
    }
    return {};
}

// An absent key gives an empty text here without any sign, which is why missingKey looks at the
// hash and not at these settings.
InstallationSettings fromValues(const Values &values)
{
    InstallationSettings s;
    s.HelpBaseAddress = values.value(QStringLiteral("HelpBaseAddress"));
    s.ScramblerPlainA = values.value(QStringLiteral("ScramblerPlainA"));
    s.ScramblerSubstituteA = values.value(QStringLiteral("ScramblerSubstituteA"));
    s.ScramblerPlainB = values.value(QStringLiteral("ScramblerPlainB"));
    s.ScramblerSubstituteB = values.value(QStringLiteral("ScramblerSubstituteB"));
    s.PasswordFiller = values.value(QStringLiteral("PasswordFiller"));
    s.InitialPassword50 = values.value(QStringLiteral("InitialPassword50"));
    s.InitialPassword70 = values.value(QStringLiteral("InitialPassword70"));
    return s;
}

QString defaultHelpAddress(const QString &dataRoot)
{
    const QString folder = DataPath::toNative(dataRoot + QStringLiteral("QZ_INIT\\HELP\\"));
    return QUrl::fromLocalFile(QDir(folder).absolutePath() + QLatin1Char('/')).toString(QUrl::FullyEncoded);
}

QString settingsError(const InstallationSettings &settings, const Values &values)
{
    // Asked before the rules, since an absent alphabet would otherwise be reported as having 0
    // characters instead of 69.
    const QString key = missingKey(values);
    if (!key.isEmpty())
        return QStringLiteral("the key %1 is missing").arg(key);
    for (const auto &[breakingKey, reason] : ruleBreaks(settings)) {
        if (!reason.isEmpty())
            return QStringLiteral("%1 %2").arg(breakingKey, reason);
    }
    return {};
}

} // namespace

InstallationSettingsReadResult ReadInstallationSettings(const QString &dataRoot)
{
    const auto file = DataFile::read(dataRoot + QStringLiteral("QZ_INIT\\installation.cfg"));
    if (!file.ok())
        return {{}, {file.problem()}};
    InstallationSettingsReadResult result = ParseInstallationSettings(file.bytes, file.nativePath);
    // Only a good result gets the default, so that failed settings stay empty.
    if (result.ok() && result.settings.HelpBaseAddress.isEmpty())
        result.settings.HelpBaseAddress = defaultHelpAddress(dataRoot);
    return result;
}

InstallationSettingsReadResult ParseInstallationSettings(const QByteArray &bytes, const QString &path)
{
    const Values values = ParseKeyValueLines(bytes);
    const InstallationSettings settings = fromValues(values);
    const QString error = settingsError(settings, values);
    if (!error.isEmpty())
        return {{}, {FileProblem{path, 0, error}}};
    return {settings, {}};
}

} // namespace tarvin
