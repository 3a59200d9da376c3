// Fuzz target for the verb list reader. Besides "no crash, no undefined
// behaviour" it checks, for any bytes:
//   - the reader agrees with a plain second reading of the file rules below;
//   - no text of an entry holds a line end or a comma;
//   - read from a file, the bytes are taken as UTF-8 exactly when they start
//     with a byte-order mark or are valid UTF-8 beyond ASCII, and then give
//     what a plain second decoding gives: vowel marks dropped, lines with
//     characters Windows-1252 has not left out and numbered; otherwise the
//     file gives what the bytes give; a file with a NUL byte is of an
//     unknown encoding, unless it is UTF-16 with its byte-order mark;
//   - the list is a proper ring: counted, linked both ways through the end;
//   - the writer ends every line with CR LF, one line per entry;
//   - reading what the writer wrote gives the same list, and writing that
//     gives the same bytes again.
#include "core/text/Windows1252.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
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

// The file rules, read the slow and obvious way: split into lines at LF and
// at CR (CR LF is a line and an empty one), skip empty lines and comments,
// split each line at every comma.
std::vector<VerbEntry> ReferenceRead(std::string_view bytes)
{
    std::vector<VerbEntry> entries;
    std::string line;
    // A line that starts with "#" is a comment, not a verb.
    auto finish = [&] {
        if (!line.empty() && line[0] != '#') {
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
        if (c == '\n' || c == '\r')
            finish();
        else
            line += c;
    }
    finish();
    return entries;
}

// Strict UTF-8, the plain way: the code points, or nothing when the bytes
// are no UTF-8 (overlong forms, surrogates and values past U+10FFFF are not).
std::optional<std::u32string> ReferenceUtf8(std::string_view bytes)
{
    std::u32string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + length > bytes.size())
            return std::nullopt;
        char32_t cp = length == 1 ? b : b & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (c >> 6 != 2)
                return std::nullopt;
            cp = cp << 6 | (c & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out += cp;
        i += length;
    }
    return out;
}

// A UTF-8 file the plain way: cut into lines (LF, CR, CR LF, counted from
// 1), each line decoded on its own; a line that is no UTF-8 or holds a
// character Windows-1252 has not is left out and its number noted.
std::string ReferenceDecode(std::string_view bytes, std::vector<std::size_t>& refused)
{
    std::string out;
    std::size_t number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        if (!end && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        const std::string_view line = bytes.substr(start, i - start);
        const auto decoded = ReferenceUtf8(line);
        const ansi::LatinText latin = decoded ? ansi::FromUnicodeLatin(*decoded) : ansi::LatinText{};
        if (!decoded || latin.refused > 0) {
            refused.push_back(number);
        } else {
            out += latin.text;
        }
        if (end)
            break;
        out += '\n';
        ++number;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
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

// The bytes as a file, through the reader of the trainer: an in-memory
// file, which is a regular file to the reader.
void CheckFileReading(std::string_view bytes)
{
    static const int fd = ::memfd_create("verblist", MFD_CLOEXEC);
    Check(fd >= 0, "an in-memory file");
    Check(::ftruncate(fd, 0) == 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "the in-memory file takes the bytes");
    VerbList list;
    const LoadResult result = LoadVerbListFile("/proc/self/fd/" + std::to_string(fd), list);
    // UTF-16 (its mark first) is turned into UTF-8 before the lines are
    // read; any other file with a NUL byte is of an encoding not known.
    const bool utf16 = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
    if (utf16 || bytes.find('\0') != std::string_view::npos) {
        Check(utf16 ? result.ok() || result.status == LoadStatus::UnknownEncoding
                    : result.status == LoadStatus::UnknownEncoding,
              "NUL bytes outside UTF-16 make an unknown encoding");
        Check(result.ok() || list.IsEmpty(), "a file not read adds nothing");
        return;
    }
    Check(result.ok(), "an in-memory file reads");
    Check(result.added == list.Count(), "the count of added entries");

    const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool utf8 = bom || (!ascii && ReferenceUtf8(bytes).has_value());
    Check(result.utf8 == utf8, "UTF-8 exactly with a byte-order mark or valid UTF-8 beyond ASCII");
    if (!utf8) {
        Check(Entries(list) == ReferenceRead(bytes), "a file that is not UTF-8 reads as its bytes");
        Check(result.refusedLines == 0, "no line of a Windows-1252 file is left out");
        return;
    }
    std::vector<std::size_t> refused;
    const std::string decoded = ReferenceDecode(bom ? bytes.substr(3) : bytes, refused);
    Check(Entries(list) == ReferenceRead(decoded), "a UTF-8 file reads as its plain decoding");
    Check(result.refusedLines == refused.size(), "the lines left out are counted");
    refused.resize(std::min(refused.size(), LoadResult::kReportedLines));
    Check(result.refusedLineNumbers == refused, "the lines left out are numbered");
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
            Check(text->find_first_of(",\r\n") == std::string::npos, "texts hold no comma and no line end");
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

    CheckFileReading(bytes);
    return 0;
}
