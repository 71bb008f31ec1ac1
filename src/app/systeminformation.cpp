/*
 * Finds a system information program and starts it as a process of its own. The registry is asked
 * first where there is one, then the list of known names is tried in order, and the first hit
 * wins. An empty path means nothing was found and ends in the same message as a failed start.
 */
#include "systeminformation.h"

#include "common/prompter.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace tarvin {

namespace {

// The program the registry names: first the MSINFO path, then the shared tools
// folder with MSINFO32.EXE in it.
QString registeredWindowsProgram()
{
#ifdef Q_OS_WIN
    // NativeFormat makes QSettings read the registry instead of a settings file of that name.
    const QSettings msinfo(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                           QSettings::NativeFormat);
    const QString path = msinfo.value(QStringLiteral("PATH")).toString();
    // Returned without a check that the file exists; a stale entry shows up only when the start
    // fails.
    if (!path.isEmpty())
        return path;
    const QSettings location(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QSettings::NativeFormat);
    const QString folder = location.value(QStringLiteral("MSINFO")).toString();
    const QString program = folder + QStringLiteral("\\MSINFO32.EXE");
    if (!folder.isEmpty() && QFileInfo::exists(program))
        return program;
#endif
    return QString();
}

QString installedProgram()
{
    const QString registered = registeredWindowsProgram();
    if (!registered.isEmpty())
        return registered;
    for (const QString &name : SystemInformationPrograms()) {
        // An absolute path, as in the macOS list, is checked directly; a bare name is searched for
        // in PATH.
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QStringList SystemInformationPrograms()
{
#if defined(Q_OS_MACOS)
    return {QStringLiteral("/System/Applications/Utilities/System Information.app/Contents/MacOS/System Information")};
#else
    // KDE's information centre, the GTK system profilers, GNOME's system monitor.
    return {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
            QStringLiteral("gnome-system-monitor")};
#endif
}

void StartSysInfo(Prompter &prompter)
{
    const QString program = installedProgram();
    // The empty path is tested first, so no start is tried without a program.
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        prompter.inform(QString(), QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
}

} // namespace tarvin
