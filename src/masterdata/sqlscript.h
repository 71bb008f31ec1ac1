#pragma once

#include <QString>
#include <QStringList>

namespace tarvin {

// The SQL scripts of the installation (the schemas and demo rows of the databases).
class SqlScript
{
public:
    // The statements of script, split at each semicolon that stands outside a quoted
    // text, a quoted name and a comment; comments are left out, and so are empty
    // statements. The scripts hold no statements with inner semicolons (triggers).
    static QStringList statements(const QString &script);

    // The installation's schema script of a database: "master" or "projects".
    static QString installedSchema(const QString &name);

    // Creates the database file at path (in the suite's form or native) and runs the
    // scripts in their order as one transaction. An existing file is refused and left
    // alone; when a statement fails, no file is left behind. Returns the error naming
    // the file, empty on success.
    static QString createDatabase(const QString &path, const QStringList &scripts);
};

} // namespace tarvin
