/*
 * Serialises a list of FactionFixture into the byte layout of a factions file through DataWriter.
 * Each list of hidden flags is packed with PackHiddenFlags into 30-bit words.
 */
#include "factions_fixture.h"

#include "data_stream.h"

std::vector<std::int32_t> PackHiddenFlags(const std::vector<bool>& hidden)
{
    // The count rounds up: 31 flags need 2 words and an empty list needs none, so it writes
    // nothing.
    std::vector<std::int32_t> words((hidden.size() + 29) / 30, 0);
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (hidden[i])
            words[i / 30] |= std::int32_t(1) << (i % 30);
    return words;
}

namespace {

void WriteWords(DataWriter& out, const std::vector<bool>& hidden)
{
    for (std::int32_t word : PackHiddenFlags(hidden))
        out.WriteInt32(word);
}

}  // namespace

std::string FactionsFileBytes(const std::vector<FactionFixture>& factions, int version)
{
    DataWriter out;
    // The version is written as given, without any check.
    out.WriteInt32(version);
    out.WriteInt32(static_cast<std::int32_t>(factions.size()));
    std::vector<bool> hidden;
    for (const FactionFixture& f : factions) {
        out.WriteString(f.name);
        out.WriteString(f.name2);
        // Always five sizes per faction, taken from the fixed array.
        for (std::int32_t size : f.squadSizes)
            out.WriteInt32(size);
        hidden.push_back(f.hidden);
    }
    // The factions' hidden flags come after all the faction records, not between them.
    WriteWords(out, hidden);

    // All the counts come before any names, so the per-faction split is known before the entries
    // are read.
    for (const FactionFixture& f : factions)
        out.WriteInt32(static_cast<std::int32_t>(f.manufacturers.size()));
    for (const FactionFixture& f : factions)
        for (const ManufacturerFixture& m : f.manufacturers)
            out.WriteString(m.name);
    for (const FactionFixture& f : factions) {
        std::vector<bool> flags;
        for (const ManufacturerFixture& m : f.manufacturers)
            flags.push_back(m.hidden);
        // Each faction's flags are packed on their own, so its words start fresh: 3 manufacturers
        // in one faction and 2 in the next give two words, not one.
        WriteWords(out, flags);
    }

    for (const FactionFixture& f : factions)
        out.WriteInt32(static_cast<std::int32_t>(f.doctrines.size()));
    for (const FactionFixture& f : factions)
        for (const DoctrineFixture& d : f.doctrines) {
            out.WriteString(d.name);
            out.WriteInt32(d.value);
            out.WriteString(d.text2);
            out.WriteString(d.text3);
        }
    for (const FactionFixture& f : factions) {
        std::vector<bool> flags;
        for (const DoctrineFixture& d : f.doctrines)
            flags.push_back(d.hidden);
        WriteWords(out, flags);
    }
    return out.Bytes();
}
