/*
 * Reads, writes and finds files and cuts text into pieces, with plain functions that share no
 * state. A file that cannot be read or written and a missing mark end in Fail, which throws, so
 * callers have no result to test. Split, SplitOnce and ReplaceBetween pass their pieces through
 * Trim, so blanks around a separator or just inside the marks do not count.
 */
#include "Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace velmora::bake {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        Fail("cannot read {}", file.string());
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, but the result is still an empty string.
    text << stream.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out write errors, such as a full disk, while they can still be reported.
    if (!(stream << text << std::flush))
        Fail("cannot write {}", file.string());
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end, and `start` then passes the size
        // and ends the loop. "a, ,b" gives "a" and "b".
        const size_t end = std::min(text.find(separator, start), text.size());
        if (std::string piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> SplitOnce(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos)
        Fail("no '{}' in \"{}\"", separator, text);
    return {Trim(text.substr(0, at)), Trim(text.substr(at + 1))};
}

std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(const std::string&)>& replace) {
    std::string result;
    for (size_t start = text.find(open); start != text.npos; start = text.find(open)) {
        const size_t inside = start + open.size();
        const size_t end = text.find(close, inside);
        if (end == text.npos)
            Fail("{} without {}", open, close);
        result += text.substr(0, start);
        result += replace(Trim(text.substr(inside, end - inside)));
        // The search goes on behind the closing mark, so marks within a replacement are left as
        // they are.
        text.remove_prefix(end + close.size());
    }
    return result += text;
}

} // namespace velmora::bake
