// Build-time converter from the two PSF1 console fonts to the glyph tables the program carries.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 2> psf1_magic = {0x36, 0x04};
constexpr std::size_t header_bytes = 4;            // magic, mode, glyph height
constexpr std::uint8_t mode_512_glyphs = 0x01;     // 512 glyphs rather than 256
constexpr std::uint8_t mode_has_table = 0x02;      // a Unicode table follows the glyphs
constexpr std::uint8_t mode_has_sequences = 0x04;  // the table may also hold sequences of code points
constexpr std::size_t glyph_count = 512;
constexpr std::uint16_t end_of_glyph = 0xFFFF;       // ends one glyph's list of code points
constexpr std::uint16_t start_of_sequence = 0xFFFE;  // what follows, up to the end of the glyph, are sequences

constexpr std::size_t small_height_px = 8;   // the logo mode's cells
constexpr std::size_t large_height_px = 14;  // the scene mode's cells

constexpr unsigned first_printable_code = 32;
constexpr unsigned last_printable_code = 126;
constexpr unsigned full_block_code = 219;        // the cursor while typing overwrites
constexpr unsigned lower_half_block_code = 220;  // the cursor while typing inserts
constexpr std::uint16_t full_block = 0x2588;
constexpr std::uint16_t lower_half_block = 0x2584;

constexpr std::size_t read_chunk_bytes = 4096;
constexpr const char* tool_name = "psf-to-cpp";

// Since it does not return, code after a failed check can rely on the condition that was checked.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tool_name, message.c_str());
    std::exit(EXIT_FAILURE);
}

std::string hex_byte(unsigned value) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", value);
    return text.data();
}

// Four hex digits cover any 16-bit value, so the text is six characters and its terminator, within
// the eight.
std::string code_point_name(std::uint16_t code_point) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(code_point));
    return text.data();
}

// Keeps the directory out of the generated header line, so the output does not depend on where the
// fonts lie. A path without a slash is returned whole.
std::string file_name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns the unpacked bytes. zlib hands a file that is not gzip-compressed through unchanged, so
// a plain font file works too.
std::vector<std::uint8_t> read_gzip_file(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) fail(path + ": cannot open it");
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, read_chunk_bytes> chunk{};
    for (;;) {
        const int count = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (count < 0) {
            int zlib_error = 0;
            // The text from gzerror belongs to the open file, so it is copied into a string before
            // gzclose.
            const std::string reason = gzerror(file, &zlib_error);
            gzclose(file);
            fail(path + ": cannot read it: " + reason);
        }
        if (count == 0) break;
        // A read may fill just part of the chunk, so only the first count bytes are taken; the
        // rest is left over from an earlier read.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    gzclose(file);
    return bytes;
}

// Row r of glyph g is rows[g * height_px + r]; in a font 14 rows high, glyph 2 starts at byte 28.
struct Font {
    std::string path;
    std::size_t height_px = 0;
    std::vector<std::uint8_t> rows;                 // glyph_count glyphs of height_px rows each
    std::map<std::uint16_t, std::size_t> glyph_of;  // code point to glyph index
};

// Reads the table of code points that follows the glyphs: for each glyph, its code points, then
// optionally sequences, then end_of_glyph. Only single code points can stand for a character here.
void read_unicode_table(Font& font, const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::size_t glyph = 0;
    bool in_sequences = false;
    // Ends after 512 end marks rather than at the end of the data, so a table that is cut short is
    // told apart from one with bytes left over.
    while (glyph < glyph_count) {
        if (offset + 2 > bytes.size())
            fail(font.path + ": the Unicode table ends at glyph " + std::to_string(glyph) + " of 512");
        // The table is little-endian: the bytes 0x88 0x25 give 0x2588.
        const auto value = static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
        offset += 2;
        if (value == end_of_glyph) {
            ++glyph;
            // A sequence section reaches no further than its glyph; without the reset, the next
            // glyph's single code points would be skipped.
            in_sequences = false;
        } else if (value == start_of_sequence) {
            in_sequences = true;
        } else if (!in_sequences) {
            // emplace keeps an entry that is already there. The same code point listed twice for
            // one glyph is harmless, but for two glyphs the choice would be ambiguous, so that
            // ends the run.
            const auto [entry, added] = font.glyph_of.emplace(value, glyph);
            if (!added && entry->second != glyph) {
                fail(font.path + ": " + code_point_name(value) + " maps to glyphs " + std::to_string(entry->second) +
                     " and " + std::to_string(glyph));
            }
        }
    }
    if (offset != bytes.size())
        fail(font.path + ": " + std::to_string(bytes.size() - offset) + " bytes follow the Unicode table");
}

Font read_font(const std::string& path, std::size_t expected_height_px) {
    const std::vector<std::uint8_t> bytes = read_gzip_file(path);
    // The size is tested first, so the four header bytes exist before any of them is read, here
    // and below.
    if (bytes.size() < header_bytes || bytes[0] != psf1_magic[0] || bytes[1] != psf1_magic[1]) {
        fail(path + ": not a PSF1 font (it must start with the bytes 0x36 0x04)");
    }
    const std::uint8_t mode = bytes[2];
    if ((mode & mode_512_glyphs) == 0) fail(path + ": the font has 256 glyphs, expected 512");
    if ((mode & mode_has_table) == 0) fail(path + ": the font has no Unicode table");
    // Any bit besides the three known flags is refused: mode 0x0B leaves 0x08 and fails. The
    // sequences flag is accepted but not required, as the table reader recognises sequences by
    // their marker.
    if ((mode & ~(mode_512_glyphs | mode_has_table | mode_has_sequences)) != 0)
        fail(path + ": unknown mode flags " + hex_byte(mode));
    Font font;
    font.path = path;
    font.height_px = bytes[3];
    // write_table takes the array's height from the font, while generated_source names the tables
    // and accessors 8x8 and 8x14 in fixed text. This check keeps the two in agreement.
    if (font.height_px != expected_height_px) {
        fail(path + ": glyphs are " + std::to_string(font.height_px) + " rows high, expected " +
             std::to_string(expected_height_px));
    }
    // 512 glyphs of 14 rows are 7168 bytes, so with the header the Unicode table starts at byte
    // 7172; with 8 rows it starts at 4100.
    const std::size_t glyph_bytes = glyph_count * font.height_px;
    if (bytes.size() < header_bytes + glyph_bytes) fail(path + ": the file ends inside the glyphs");
    const auto glyphs_begin = bytes.begin() + static_cast<std::ptrdiff_t>(header_bytes);
    font.rows.assign(glyphs_begin, glyphs_begin + static_cast<std::ptrdiff_t>(glyph_bytes));
    read_unicode_table(font, bytes, header_bytes + glyph_bytes);
    return font;
}

struct Character {
    unsigned code = 0;             // the program's character code
    std::uint16_t code_point = 0;  // the Unicode character whose glyph it shows
    std::string name;              // for the comment on its row
};

// Gives 97 characters: codes 32 to 126, which equal their Unicode code points, and the two cursor
// blocks, whose codes 219 and 220 do not and so carry their code points separately. Both tables
// are written from this one list.
std::vector<Character> characters_shown() {
    std::vector<Character> characters;
    for (unsigned code = first_printable_code; code <= last_printable_code; ++code) {
        std::string name = std::string("'") + static_cast<char>(code) + "'";
        if (code == ' ') name = "space";  // these three read badly between quotes
        if (code == '\'') name = "apostrophe";
        if (code == '\\') name = "backslash";
        characters.push_back({code, static_cast<std::uint16_t>(code), name});
    }
    characters.push_back({full_block_code, full_block, "full block, U+2588"});
    characters.push_back({lower_half_block_code, lower_half_block, "lower half block, U+2584"});
    return characters;
}

// Writes one row a character, its code and then its glyph's bytes from the top down. The array
// size comes from the same list as the rows, so the two cannot disagree.
void write_table(std::ostringstream& out, const Font& font, const std::string& table_name,
                 const std::vector<Character>& characters) {
    out << "constexpr std::array<Glyph<" << font.height_px << ">, " << characters.size() << "> " << table_name
        << "{{\n";
    for (const Character& character : characters) {
        const auto found = font.glyph_of.find(character.code_point);
        // A font without a needed character ends the run here, instead of leaving a blank that
        // would show only on the screen.
        if (found == font.glyph_of.end()) {
            fail(font.path + ": no glyph for " + code_point_name(character.code_point) + " (" + character.name + ")");
        }
        out << "    {" << character.code << ", {";
        for (std::size_t row = 0; row < font.height_px; ++row) {
            out << (row == 0 ? "" : ", ") << hex_byte(font.rows[found->second * font.height_px + row]);
        }
        out << "}},  // " << character.name << '\n';
    }
    out << "}};\n\n";
}

// Builds the whole source text in memory. The generated by_code spreads the rows over 256 entries
// at compile time, so any unsigned char is a valid index and the accessors need no range check.
std::string generated_source(const Font& small, const Font& large) {
    const std::vector<Character> characters = characters_shown();
    std::ostringstream out;
    out << "// The console glyphs in 8x8 and 8x14 cells, generated by psf-to-cpp from " << file_name(small.path)
        << " and " << file_name(large.path) << ".\n"
        << "#include \"console/font.h\"\n\n"
        << "#include <array>\n#include <cstddef>\n\n"
        << "namespace console::font {\nnamespace {\n\n"
        << "constexpr std::size_t code_count = 256;\n\n"
        << "template <std::size_t height_px>\nstruct Glyph {\n"
        << "    unsigned char code = 0;\n"
        << "    std::array<std::uint8_t, height_px> rows{};  // the top row first\n};\n\n"
        << "// Every code that no glyph names keeps the empty glyph.\n"
        << "template <std::size_t height_px, std::size_t count>\n"
        << "constexpr std::array<std::array<std::uint8_t, height_px>, code_count> by_code(const "
           "std::array<Glyph<height_px>, count>& glyphs) {\n"
        << "    std::array<std::array<std::uint8_t, height_px>, code_count> table{};\n"
        << "    for (const Glyph<height_px>& glyph : glyphs) table[glyph.code] = glyph.rows;\n"
        << "    return table;\n}\n\n";
    // These names are repeated in the by_code calls below, and the tables have to precede those
    // calls in the generated text.
    write_table(out, small, "glyphs_8x8", characters);
    write_table(out, large, "glyphs_8x14", characters);
    out << "constexpr auto glyphs_8x8_by_code = by_code(glyphs_8x8);\n"
        << "constexpr auto glyphs_8x14_by_code = by_code(glyphs_8x14);\n\n"
        << "}  // namespace\n\n"
        << "std::span<const std::uint8_t, 8> glyph_8x8(unsigned char code) { return glyphs_8x8_by_code[code]; }\n"
        << "std::span<const std::uint8_t, 14> glyph_8x14(unsigned char code) { return glyphs_8x14_by_code[code]; }\n\n"
        << "}  // namespace console::font\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) fail("usage: psf-to-cpp VGA8.psf.gz VGA14.psf.gz OUTPUT.cpp");
    // Drops the program's name, so index 0 is the 8-row font, 1 the 14-row font and 2 the output
    // path.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Font small = read_font(arguments[0], small_height_px);
    const Font large = read_font(arguments[1], large_height_px);
    const std::string source = generated_source(small, large);

    // Written only once everything is checked, so a failed run leaves no half-written table behind.
    const std::string& output_path = arguments[2];
    std::ofstream out(output_path, std::ios::binary | std::ios::trunc);
    out << source;
    // Buffered text may reach the disk only on closing, so the stream is tested afterwards; a full
    // disk could otherwise go unnoticed.
    out.close();
    if (!out) {
        // Removes what was written so far, so that a later build step does not take a partial file
        // for a finished one.
        std::remove(output_path.c_str());
        fail(output_path + ": cannot write it");
    }
    return EXIT_SUCCESS;
}
