/*
 * Chooses the kind of record after scrambling, when unknown characters are already gone.
 */
#include "protectedrecordwriter.h"

namespace tarvin {

void ProtectedRecordWriter::writeScrambled(const QString &scrambled)
{
    if (scrambled.isEmpty())
        writeEmpty();
    else
        writeText(scrambled);
}

} // namespace tarvin
