#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvin::fuzz {

// The files a fuzz target places its input as, relative to the data root in the
// suite's form, in the order of the choices of placeInput(). The seed maker takes
// the files of these paths from the installed data tree and from the trees that the
// tests write.
struct TargetFiles
{
    QString target; // the executable, fuzz_<target>
    QStringList dataPaths;
};

QStringList calcConfigFiles();   // the six files of QZ_FIRM01
// The user file, the older user file and the password table, in this order.
enum ProtectedFile { UserFile, OlderUserFile, PasswordTableFile };
QStringList protectedFiles();
QStringList dialogTextFiles();   // every block file and fttable, GER then ENG
QString folderTableFile();
QString moduleSettingsFile();
QString installationFile();
QString pathFile();              // TARVIN-Path.cfg, which names the data root
QString priceListWorkbook();     // the Excel price list, QZ_matdat\artlist.xls
QString fixedWidthPriceList();   // the fixed-width price list, QZ_MATDAT\ARTLIST.TXT

// Every target that reads a file of the data tree.
QList<TargetFiles> fileTargets();

} // namespace tarvin::fuzz
