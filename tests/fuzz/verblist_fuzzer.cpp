// Fuzz target for the verb list reader. Besides "no crash, no undefined
// behaviour" it checks, for any bytes:
//   - the reader agrees with a plain second reading of the file rules below;
//   - no text of an entry holds a line feed or a comma;
//   - the list is a proper ring: counted, linked both ways through the end;
//   - the writer ends every line with CR LF, one line per entry;
//   - reading what the writer wrote gives the same list, and writing that
//     gives the same bytes again.
#include "trainer/verbs/VerbListFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "verb list property broken: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

// The number field as the C library reads "%d", clamped to 32 bits.
std::int32_t ReferenceNumber(const std::string& field)
{
    const char* begin = field.c_str();
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &stop, 10);
    if (stop == begin)
        return -1;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// The file rules, read the slow and obvious way: split into lines at LF, drop
// one CR before each LF, skip empty lines, split each line at every comma.
std::vector<VerbEntry> ReferenceRead(std::string_view bytes)
{
    std::vector<VerbEntry> entries;
    std::string line;
    auto finish = [&](bool ended) {
        if (ended && !line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty()) {
            std::vector<std::string> fields(1);
            for (char c : line) {
                if (c == ',')
                    fields.emplace_back();
                else
                    fields.back() += c;
            }
            fields.resize(std::max<std::size_t>(fields.size(), 3));
            entries.push_back({fields[0], fields[1], fields[2], fields.size() > 3 ? ReferenceNumber(fields[3]) : -1});
        }
        line.clear();
    };
    for (char c : bytes) {
        if (c == '\n')
            finish(true);
        else
            line += c;
    }
    finish(false);
    return entries;
}

std::vector<VerbEntry> Entries(const VerbList& list)
{
    return {list.begin(), list.end()};
}

void CheckRing(const VerbList& list)
{
    std::uint32_t forward = 0;
    for (auto p = list.First(); p != list.End(); p = list.Next(p)) {
        Check(list.IsEntry(p), "an entry position between First and End");
        Check(list.Next(list.Previous(p)) == p, "Previous and Next undo each other");
        ++forward;
    }
    std::uint32_t backward = 0;
    for (auto p = list.Last(); p != list.End(); p = list.Previous(p))
        ++backward;
    Check(forward == list.Count() && backward == list.Count(), "Count matches the ring both ways");
    Check(list.Next(list.End()) == list.First() && list.Previous(list.End()) == list.Last(), "the ring closes through End");
    Check(list.IsEmpty() == (list.First() == list.End()), "an empty list starts at its end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    VerbList list;
    ParseVerbList(bytes, list);
    CheckRing(list);
    const std::vector<VerbEntry> entries = Entries(list);
    Check(entries == ReferenceRead(bytes), "reader agrees with the reference reading");
    for (const VerbEntry& e : entries) {
        for (const std::string* text : {&e.infinitive, &e.perfect, &e.participle})
            Check(text->find_first_of(",\n") == std::string::npos, "texts hold no comma and no line feed");
    }

    const std::string written = FormatVerbList(list);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\n') {
            Check(i > 0 && written[i - 1] == '\r', "every line ends in CR LF");
            ++lines;
        }
    }
    Check(written.empty() || written.back() == '\n', "the last line has its line end");
    Check(lines == entries.size(), "one line per entry");

    VerbList again;
    ParseVerbList(written, again);
    Check(Entries(again) == entries, "reading what was written gives the same list");
    Check(FormatVerbList(again) == written, "writing it again gives the same bytes");
    return 0;
}
