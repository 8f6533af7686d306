#include "ProgramSource.h"

#include "sources_core_tip.h"

sources_core* UseProgramSource()
{
    // Never destroyed: the source lives for the whole run, as in the program.
    static sources_core_tip* source = new sources_core_tip("lang.ini", "");
    register_source(source);
    return source;
}
