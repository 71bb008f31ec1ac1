#pragma once

#include "settings/installationsettings.h"
#include "testdataroot.h"

#include <QStringList>

namespace tarvin::test {

// A made-up installation for the tests; the real alphabets come with the suite's
// installation and appear nowhere in the code.
//
// Substitute A is plain A moved five places to the left, with seven characters
// replaced (@ _ a b c d e by ~ * ä ö ü € §). The ten extra characters of plain B
// are deliberately not in the order the rules list them.
struct TestInstallation
{
    static QString plainA() { return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ()-@_|"); }
    static QString substituteA() { return QStringLiteral("fghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ()-~*|\u00E4\u00F6\u00FC\u20AC\u00A7"); }
    static QString plainB() { return plainA() + QStringLiteral("=:/.'&%$#!"); }
    static QString substituteB() { return substituteA() + QStringLiteral("abcde@_+?;"); }
    static QString filler() { return QStringLiteral("_fx@Q"); }
    static QString password50() { return QStringLiteral("Zentrale"); }
    static QString password70() { return QStringLiteral("Admin-70"); }

    static InstallationSettings settings()
    {
        InstallationSettings s;
        s.ScramblerPlainA = plainA();
        s.ScramblerSubstituteA = substituteA();
        s.ScramblerPlainB = plainB();
        s.ScramblerSubstituteB = substituteB();
        s.PasswordFiller = filler();
        s.InitialPassword50 = password50();
        s.InitialPassword70 = password70();
        return s;
    }

    // The lines of QZ_INIT\installation.cfg, without HelpBaseAddress.
    static QStringList lines()
    {
        return {QStringLiteral("ScramblerPlainA=") + plainA(),
                QStringLiteral("ScramblerSubstituteA=") + substituteA(),
                QStringLiteral("ScramblerPlainB=") + plainB(),
                QStringLiteral("ScramblerSubstituteB=") + substituteB(),
                QStringLiteral("PasswordFiller=") + filler(),
                QStringLiteral("InitialPassword50=") + password50(),
                QStringLiteral("InitialPassword70=") + password70()};
    }

    static void write(const TestDataRoot &root, const QStringList &fileLines = lines())
    {
        root.writeLines(QStringLiteral("QZ_INIT/installation.cfg"), fileLines);
    }
};

} // namespace tarvin::test
