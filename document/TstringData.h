#pragma once
// TstringData: the line store through which a whole document is written and
// read (the project file and every undo snapshot).  A list of lines (0-based)
// plus the current line `wstr`: while writing, the text accumulated since the
// last writeln; while reading, what is left of line 0.
//
// Reading never fails: every read takes a default that is returned when the
// token is missing or cannot be converted.  Lines consumed by readln leave the
// list (Count() and Get() see only the lines not yet consumed); the store keeps
// a read index instead of shifting the list, so reading a store of n lines
// costs O(total text), not O(n^2).

#include "engine/compiler/Expression.h"
#include "engine/values/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace veltar {

using TextLines = std::vector<std::u16string>;

// The number format's decimal character and the list separator of everything
// the program writes and reads, whatever the system's locale.
inline constexpr char16_t DecimalChar = u'.';
inline constexpr char16_t ListChar = u',';

// The file form of an expression text: "·" -> "*", "×" -> "&", "°" -> "degree".
std::u16string FileForm(std::u16string_view text);

class TstringData {
public:
    // --- the list (indices count the lines not yet consumed by readln) ---
    int Count() const { return int(list().size() - first_); }
    const std::u16string& Get(int index) const { return list()[first_ + std::size_t(index)]; }
    void Put(int index, std::u16string line) { owned()[first_ + std::size_t(index)] = std::move(line); }
    void Add(std::u16string line) { owned().push_back(std::move(line)); }
    void Insert(int index, std::u16string line);
    void Delete(int index);
    // Empties the list and wstr.
    void Clear();
    void Assign(TextLines lines);
    TextLines Lines() const;
    std::u16string_view wstr() const { return std::u16string_view(wstr_).substr(wpos_); }

    // --- writing: each write appends to wstr, after one blank when wstr is not empty ---
    void write(std::u16string_view str);
    void write(const char16_t* str) { write(std::u16string_view(str)); }
    // Like write(str), but the separator is one TAB.
    void WriteTab(std::u16string_view str);
    void write(std::int32_t x);
    // The number format of FormatNumber: 15 significant digits, "." as the point.
    void write(Extended x);
    void write(bool x); // "1" or "0"
    // A code (FigureType, PointKind, …) as its number.
    template <class E>
    requires std::is_enum_v<E>
    void write(E x) { write(std::int32_t(x)); }
    // Appends wstr as the new last line and clears it.
    void writeln();
    template <class T> void writeln(const T& x) {
        write(x);
        writeln();
    }
    // The expression's TextType in file form.
    void writeln(const TVeltarfunction& f);

    // --- reading ---
    // A store that reads `store`'s lines from its read position without
    // copying them: `store` must outlive it and stay unchanged while it
    // reads.  Reading leaves `store` as it is; a change to the reader's list
    // first gives the reader its own copy of the lines.
    static TstringData ReaderOf(const TstringData& store);
    // wstr := line 0, or empty when the list is empty.
    void open();
    // A blank-separated token as a decimal 32-bit integer; x when missing or malformed.
    std::int32_t readdata(std::int32_t x);
    // A blank-separated token in the number format; x when missing or malformed.
    Extended readdata(Extended x);
    // An integer token; true when it is not 0; x when missing or malformed.
    bool readdata(bool x);
    // The text up to the next TAB (or the rest of wstr), trimmed of blanks and
    // control characters at both ends.  The argument plays no part.
    std::u16string readdata(std::u16string_view x);
    std::u16string readdata(const char16_t* x) { return readdata(std::u16string_view(x)); }
    // The first character of wstr, removed from it; x when wstr is empty.
    char16_t readdata(char16_t x);

    // The variable receives readdata with its own value as the default; a byte
    // is read as an integer and keeps its low 8 bits.
    void read(std::int32_t& x) { x = readdata(x); }
    void read(Extended& x) { x = readdata(x); }
    void read(bool& x) { x = readdata(x); }
    void read(std::uint8_t& x) { x = std::uint8_t(readdata(std::int32_t(x))); }
    void read(std::u16string& x) { x = readdata(std::u16string_view(x)); }
    void read(char16_t& x) { x = readdata(x); }
    // A byte-sized code (FigureType, PointKind, …) is read like a byte; the
    // caller bounds the number.
    template <class E>
    requires std::is_enum_v<E> &&(sizeof(E) == 1) void read(E& x) {
        x = E(std::uint8_t(readdata(std::int32_t(x))));
    }
    template <class T> void readln(T& x) {
        read(x);
        readln();
    }
    // Drops line 0 and opens the next one; what was left of wstr is discarded.
    void readln();
    // Reads a string token and calls readln until the token begins with `x` or
    // the store is empty: consumes every line up to and including the first
    // line that begins with `x`.
    void readUntil(std::u16string_view x);
    // True when fewer than 2 lines are left: a reader stops one line before the end.
    bool empty() const { return Count() < 2; }
    // True when wstr begins with eight hyphens (a section separator).
    bool EqualBlockStr() const;
    // The index of the line after the named section's title, without moving
    // the read position; -1 when there is no such section or it has no lines.
    int searchindex(std::u16string_view Indexname) const;
    // Number-format conversion of a freshly loaded file for a program whose
    // decimal character is not "."; nothing with the defaults.  Clears wstr.
    void changeperiodto(char16_t decimalChar = DecimalChar, char16_t listChar = ListChar);
    // The reverse, applied to a finished text before saving.  Clears wstr.
    void changeperiodfrom(char16_t decimalChar = DecimalChar, char16_t listChar = ListChar);

private:
    std::u16string_view takeToken();
    void appendSeparated(char16_t separator, std::u16string_view text);

    const TextLines& list() const { return shared_ ? *shared_ : lines_; }
    // The list as the store's own, copied first when it is another store's.
    TextLines& owned();

    TextLines lines_;
    const TextLines* shared_ = nullptr; // the lines read, when they are another store's
    std::size_t first_ = 0;             // list()[0 .. first_) were consumed by readln
    std::u16string wstr_;
    std::size_t wpos_ = 0; // wstr_[0 .. wpos_) was consumed by reads
};

} // namespace veltar
