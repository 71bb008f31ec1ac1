#pragma once

#include "masterdata/sqlscript.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace tarvin::test {

// A file of the installation data tree of the checkout (install/...).
inline QString installFile(const QString &relativePath)
{
    return QFINDTESTDATA(QStringLiteral("../../install/") + relativePath);
}

inline QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The schema and, when asked, the demo rows of "master" or "projects".
inline QStringList installScripts(const QString &database, bool withDemoRows)
{
    QStringList scripts{readUtf8(installFile(QStringLiteral("schema/%1.sql").arg(database)))};
    if (withDemoRows)
        scripts << readUtf8(installFile(QStringLiteral("demo/%1.sql").arg(database)));
    return scripts;
}

// Creates the database at path from the installation's scripts; returns the error.
inline QString createInstallDatabase(const QString &path, const QString &database,
                                     bool withDemoRows = false)
{
    return SqlScript::createDatabase(path, installScripts(database, withDemoRows));
}

} // namespace tarvin::test
