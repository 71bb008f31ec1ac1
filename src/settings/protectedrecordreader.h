#pragma once

#include "common/fileproblem.h"
#include "common/variantrecord.h"
#include "textscrambler.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvin {

// Reads the records of one protected file in the order of its layout. At the end of
// the file or at a damaged record reading stops: every further read leaves its
// target unchanged, so the caller reads the whole layout straight through and what
// the file does not hold keeps its value.
class ProtectedRecordReader
{
public:
    enum class Stop { None, EndOfFile, Damaged };

    ProtectedRecordReader(const QByteArray &bytes, const QString &nativePath,
                          const TextScrambler &scrambler);

    // Each read returns whether it took a value.
    bool readVariant(VariantValue &target);
    bool readBareInt16(qint16 &target);
    // A text record (a number counts as its digits, an empty record as the empty
    // text) unscrambled with pair A or B.
    bool readTextA(QString &target);
    bool readTextB(QString &target);
    void skipRecord();

    // Declares the record just read unusable: reading stops as at a damaged record.
    void refuseLastRecord(int errorNumber, const QString &reason);

    Stop stop() const { return m_stop; }
    // The number of the error the suite reports for a damaged record.
    int errorNumber() const { return m_errorNumber; }
    // Why reading stopped, naming the file and the place; none while it goes on.
    const std::optional<FileProblem> &problem() const { return m_problem; }

private:
    using Unscramble = QString (TextScrambler::*)(const QString &) const;

    bool accept(VariantRecordReader::Status status);
    std::optional<QString> readText();
    bool readUnscrambled(QString &target, Unscramble unscramble);

    QByteArray m_bytes;
    VariantRecordReader m_reader;
    QString m_path;
    const TextScrambler &m_scrambler;
    int m_records = 0;
    qsizetype m_recordStart = 0;
    Stop m_stop = Stop::None;
    int m_errorNumber = 0;
    std::optional<FileProblem> m_problem;
};

} // namespace tarvin
