#pragma once

#include "calcconfig/calcconfig.h"
#include "common/programstate.h"
#include "dialogtexts/dialogtextcatalogue.h"
#include "settings/configmodulesettings.h"
#include "settings/installationsettings.h"
#include "settings/passwordtable.h"
#include "settings/userlist.h"

namespace tarvin {

// The records that live from their first load to the end of the program, one of
// each. The desktop program and the command line tool each create one session and
// hand it on by reference; tests create their own.
struct Session
{
    ProgramState state;
    InstallationSettings installation;
    UserList users;
    PasswordTable passwords;
    ConfigModuleSettings moduleSettings;
    CalcConfig config;
    DialogTextCatalogue texts;
};

} // namespace tarvin
