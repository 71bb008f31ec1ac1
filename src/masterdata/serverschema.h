#pragma once

#include <QString>
#include <QStringList>

namespace tarvin {

struct ProgramState;

// The firm's schemas made on its PostgreSQL server, one per database, with every
// table of the installation's schemas.
struct ServerSchemaResult
{
    QString masterSchema;
    QString projectSchema;
    QStringList masterTables;
    QStringList projectTables;
    QString error; // names the server and the reason; nothing is made then
    bool ok() const { return error.isEmpty(); }
};

// Creates the schemas that the firm folder's database.cfg names (MasterSchema,
// ProjectSchema) on the server it names, and in them the tables of the master and
// project databases, in one transaction: a schema that exists already, or any other
// refusal, makes nothing. Works while the file still says Backend=sqlite, so that a
// firm's server is made ready before its data are copied there.
ServerSchemaResult CreateServerSchemas(const ProgramState &state);

} // namespace tarvin
