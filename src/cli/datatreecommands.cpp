// Creating a data tree from the installation the program carries.

#include "clicontext.h"

#include "session/datatreeinstaller.h"

#include <QDir>
#include <QJsonObject>

namespace tarvin {
namespace {

// Runs without an opened session, so it takes the folder from its argument and not from
// context.session.
int initDataRoot(CliContext &context)
{
    if (context.arguments.size() != 1)
        return context.usage(QStringLiteral("init-data-root takes the folder to create"));
    const QString directory = context.arguments.first();
    if (const QString error = InstallDataTree(directory); !error.isEmpty())
        return context.fail(error);
    return context.printJson(QJsonObject{{"created", QDir::toNativeSeparators(QDir(directory).absolutePath())}});
}

} // namespace

QList<CliCommand> dataTreeCommands()
{
    // The empty action makes main pass every following word on as an argument. The false skips the
    // check for a data tree, which would refuse the very command that creates one.
    return {{"init-data-root", "", "DIR", initDataRoot, false}};
}

} // namespace tarvin
