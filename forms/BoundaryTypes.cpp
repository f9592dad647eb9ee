// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's TypeScript types of what crosses between it and its core, from their
// one declaration (web/core/Boundary.h), as the ambient module "numora-boundary" that the
// page's code imports its types from (web/src/core.ts). A field the core no longer writes
// is then no field the page may read: tsc fails on it.
#include "forms/Forms.h"
#include "web/core/Boundary.h"

#include <iostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// Turns C++ types into TypeScript text at compile time: each specialisation of TsType gives one
// type's spelling, and those for variants and vectors build theirs from their parts.
// PrintInterface applies it to the members a payload lists in Fields, Signature to a function's
// parameters and result, and PrintBoundaryTypes writes the whole module to standard output. The
// primary template is declared but not defined, so a field of an unmapped type stops the build. A
// payload inside another is written by name only, so its own interface must be printed too.
template <class T> struct TsType;

template <> struct TsType<std::string> {
    static std::string Of() { return "string"; }
};
template <> struct TsType<bool> {
    static std::string Of() { return "boolean"; }
};
template <> struct TsType<int> {
    static std::string Of() { return "number"; }
};
template <> struct TsType<unsigned> {
    static std::string Of() { return "number"; }
};
// A pointer into the module's memory, as its JavaScript has it.
template <class T> struct TsType<T*> {
    static std::string Of() { return "number"; }
};
template <boundary::Payload T> struct TsType<T> {
    static std::string Of() { return std::string(T::TypeName); }
};

// Joins the words into a union of string literals: the words a and b give "a" | "b". The words are
// not escaped, so they must hold no quote or backslash; an empty list gives an empty text.
std::string WordsOf(const auto& words)
{
    std::string union_;
    for (const std::string_view word : words)
        union_ += (union_.empty() ? "\"" : " | \"") + std::string(word) + "\"";
    return union_;
}

// The brackets keep the union whole when "[]" follows: a vector of these words gives ("a" |
// "b")[], where without them the "[]" would bind to "b" alone.
template <const auto& Words> struct TsType<boundary::Word<Words>> {
    static std::string Of() { return "(" + WordsOf(Words) + ")"; }
};
// The fold over the comma operator runs left to right, so the alternatives keep the variant's
// order: std::variant<int, bool> gives (number | boolean).
template <class... T> struct TsType<std::variant<T...>> {
    static std::string Of()
    {
        std::string union_;
        ((union_ += (union_.empty() ? "" : " | ") + TsType<T>::Of()), ...);
        return "(" + union_ + ")";
    }
};
template <class T> struct TsType<std::vector<T>> {
    static std::string Of() { return TsType<T>::Of() + "[]"; }
};

// Takes std::optional off a member's type before TsType sees it, because TypeScript marks the
// field's name with "?" instead. Only the outermost optional is taken off.
template <class T> struct Field {
    static constexpr bool Optional = false;
    using Type = T;
};
template <class T> struct Field<std::optional<T>> {
    static constexpr bool Optional = true;
    using Type = T;
};

template <boundary::Payload T> void PrintInterface()
{
    std::cout << "    export interface " << T::TypeName << " {\n";
    // The kind is a literal type and not a plain string, which lets TypeScript narrow a union of
    // such interfaces by testing it.
    if constexpr (boundary::Kinded<T>)
        std::cout << "        kind: \"" << T::Kind << "\";\n";
    // Fields hands over each name with a pointer to member; the member's type is read from that
    // pointer in decltype, so no T is ever built.
    T::Fields([](const char* name, auto member) {
        using Member = std::remove_cvref_t<decltype(std::declval<T>().*member)>;
        std::cout << "        " << name << (Field<Member>::Optional ? "?: " : ": ")
                  << TsType<typename Field<Member>::Type>::Of() << ";\n";
    });
    std::cout << "    }\n";
}

// The pointer only carries the variant's type for deduction; callers pass null and it is not read.
template <class... T> void PrintInterfaces(std::variant<T...>*) { (PrintInterface<T>(), ...); }

// Parameters are named by position, as a function type has no names: int (*)(const char*, int)
// gives (a0: number, a1: number): number. A void result has no TsType and does not compile.
template <class Result, class... Arguments> std::string Signature(Result (*)(Arguments...))
{
    const std::vector<std::string> types = { TsType<Arguments>::Of()... };
    std::string arguments;
    for (std::size_t n = 0; n < types.size(); ++n)
        arguments += (n ? ", a" : "a") + std::to_string(n) + ": " + types[n];
    return "(" + arguments + "): " + TsType<Result>::Of();
}

// The # operator takes its operand unexpanded, so this outer step expands an entry that is itself
// a macro before it becomes a string.
#define NUMORA_NAME(entry) NUMORA_NAME_OF(entry)
#define NUMORA_NAME_OF(entry) #entry
// An entry as the module's JavaScript has it: its name with a "_" before it.
#define NUMORA_PRINT_ENTRY(entry)                                                                  \
    std::cout << "        _" << NUMORA_NAME(entry)                                                 \
              << Signature(static_cast<decltype(entry)*>(nullptr)) << ";\n"

}

namespace forms {

void PrintBoundaryTypes()
{
    using namespace boundary;
    std::cout << "// Written by the build from web/core/Boundary.h (forms/BoundaryTypes.cpp).\n"
              << "declare module \"numora-boundary\" {\n";
    PrintInterface<Text>();
    PrintInterfaces(static_cast<Effect*>(nullptr));
    std::cout << "    export type Effect = " << TsType<Effect>::Of() << ";\n";
    PrintInterface<Started>();
    PrintInterface<EndChoices>();
    PrintInterface<PageFacts>();
    PrintInterface<LinkRead>();
    PrintInterface<Offered>();
    PrintInterface<ResultCode>();
    PrintInterface<Review>();
    // Gives the union a name for the page's code; a field of a Word type still spells its words
    // out in its interface.
    std::cout << "    export type SheetPrinting = " << WordsOf(SheetPrintingWords) << ";\n";
    PrintInterface<PrintedSheet>();
    PrintInterface<Refusal>();
    std::cout << "    export type VerdictSoundName = " << WordsOf(VerdictSoundWords) << ";\n";
    PrintInterface<BilanAdded>();
    PrintInterface<BilanCell>();
    PrintInterface<BilanRow>();
    PrintInterface<BilanGrid>();
    PrintInterface<PupilGame>();
    PrintInterface<BilanPupil>();
    PrintInterface<BilanResult>();
    PrintInterface<BilanShown>();
    std::cout << "    export interface QrEntry {\n";
    NUMORA_PRINT_ENTRY(NUMORA_QR_ENTRY);
    std::cout << "    }\n    export interface SoundEntry {\n";
    NUMORA_PRINT_ENTRY(NUMORA_SOUND_ENTRY);
    NUMORA_PRINT_ENTRY(NUMORA_SOUND_RATE_ENTRY);
    std::cout << "    }\n}\n";
}

}
