// Builds one language file from UTF-8 sources.
//
//   langbuild OUT.ini CODEPAGE IN1.ini [IN2.ini ...]
//
// Every source is an INI file in UTF-8. Sections of the same name are merged in
// the order given; a key defined twice is an error, so two modules cannot
// silently claim the same text number. The result is written in the code page
// named (an iconv name such as CP936) with CR LF line ends.
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Strips spaces, tabs, CR and LF from both ends, so sources with CR LF line ends read like LF
// ones. A line made only of blanks gives an empty string.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Converts the whole text in one iconv call. A failed iconv_open or a failed conversion returns
// false and leaves out unchanged. On success, out holds the bytes up to where iconv stopped
// writing.
bool encode(const std::string& in, const std::string& cp, std::string& out) {
    iconv_t cd = iconv_open(cp.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::vector<char> src(in.begin(), in.end());
    std::vector<char> dst(in.size() * 2 + 16);
    char* ip = src.data();
    size_t il = src.size();
    char* op = dst.data();
    size_t ol = dst.size();
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return false;
    out.assign(dst.data(), op);
    return true;
}

}  // namespace

// Exits with 2 on wrong usage, 1 on any read, parse, encoding, write or rename error, and 0 on
// success. With no input files, an empty file is written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: langbuild OUT.ini CODEPAGE [IN.ini ...]\n";
        return 2;
    }
    const std::string outPath = argv[1];
    const std::string cp = argv[2];
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    std::map<std::string, std::string> seen;  // "SECTION/key" -> file
    bool ok = true;
    // After a bad line, parsing goes on, so that every bad or duplicate line in every file is
    // reported before the run fails. A file that cannot be read stops the run at once.
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot read\n";
            return 1;
        }
        std::string line, section;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            // Only the first line may begin with the UTF-8 byte-order mark, and it is dropped
            // there.
            if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
            std::string t = trim(line);
            if (t.empty() || t[0] == ';' || t[0] == '#') continue;
            // A header opens a section or reopens one. order keeps the first appearance of each
            // name, so a reopened section merges into its first position. Example: sources with A,
            // then B, then A again give [A] holding the keys from both A parts, followed by [B].
            if (t.front() == '[' && t.back() == ']') {
                section = trim(t.substr(1, t.size() - 2));
                if (!sections.count(section)) order.push_back(section);
                sections[section];
                continue;
            }
            size_t eq = t.find('=');
            // Any line without '=', or any key line before the first header, is an error.
            if (eq == std::string::npos || section.empty()) {
                std::cerr << argv[i] << ":" << lineNo << ": not a key line\n";
                ok = false;
                continue;
            }
            std::string key = trim(t.substr(0, eq));
            std::string value = trim(t.substr(eq + 1));
            std::string id = section + "/" + key;
            // The first definition is kept. The duplicate is reported together with the file that
            // defined the key first.
            if (seen.count(id)) {
                std::cerr << argv[i] << ":" << lineNo << ": key " << id << " already defined in "
                          << seen[id] << "\n";
                ok = false;
                continue;
            }
            seen[id] = argv[i];
            sections[section].emplace_back(key, value);
        }
    }
    if (!ok) return 1;
    // Within a section, keys keep their source order, and each section ends with a blank CR LF
    // line.
    std::ostringstream text;
    for (const auto& s : order) {
        text << "[" << s << "]\r\n";
        for (const auto& [k, v] : sections[s]) text << k << "=" << v << "\r\n";
        text << "\r\n";
    }
    std::string bytes;
    if (!encode(text.str(), cp, bytes)) {
        std::cerr << outPath << ": text cannot be encoded in " << cp << "\n";
        return 1;
    }
    // The bytes go to OUT.tmp and are renamed over OUT only after a good write, so an existing OUT
    // stays whole if writing fails.
    std::string tmp = outPath + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << tmp << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::cerr << outPath << ": cannot replace (" << errno << ")\n";
        return 1;
    }
    return 0;
}
