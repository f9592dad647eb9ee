// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a payload that crosses between the page and its core is declared, once
// (web/core/Boundary.h): a struct whose fields one macro lists, each as F(type, name).
// From that list the core makes the object it hands the page (web/core/ToPage.h), and the
// build writes the page's TypeScript type (forms/BoundaryTypes.cpp): a field renamed,
// retyped, added or taken out there changes both, and the page's code that still reads
// the old one no longer compiles.
namespace boundary {

// A text that is one of the words of a list (`Words`, an array of string_view): the
// page's type is the union of those words.
template <const auto& Words> struct Word {
    std::string_view Value;
};

template <class T> constexpr auto HasTypeName(int) -> decltype(T::TypeName, true) { return true; }
template <class T> constexpr bool HasTypeName(...) { return false; }
template <class T> constexpr auto HasKind(int) -> decltype(T::Kind, true) { return true; }
template <class T> constexpr bool HasKind(...) { return false; }

template <class T>
concept Payload = HasTypeName<T>(0);

// A payload that the page tells from the others of a std::variant by its "kind".
template <class T>
concept Kinded = Payload<T> && HasKind<T>(0);

}

#define NUMORA_MEMBER(type, name) type name;
#define NUMORA_VISIT(type, name) visit(#name, &Self::name);

// A payload's fields, its type's name and the list of its fields: Fields(visit) calls
// visit("name", &Name::name) for each, in order.
#define NUMORA_PAYLOAD_BODY(Name, FIELDS)                                                          \
    FIELDS(NUMORA_MEMBER)                                                                          \
    static constexpr std::string_view TypeName = #Name;                                            \
    template <class Visit> static void Fields([[maybe_unused]] Visit&& visit)                      \
    {                                                                                              \
        using Self [[maybe_unused]] = Name;                                                        \
        FIELDS(NUMORA_VISIT)                                                                       \
    }

// struct Name, a payload.
#define NUMORA_PAYLOAD(Name, FIELDS)                                                               \
    struct Name {                                                                                  \
        NUMORA_PAYLOAD_BODY(Name, FIELDS)                                                          \
    };

// The same, for a payload of a union told apart by its kind ("question").
#define NUMORA_KINDED(Name, kind, FIELDS)                                                          \
    struct Name {                                                                                  \
        NUMORA_PAYLOAD_BODY(Name, FIELDS)                                                          \
        static constexpr std::string_view Kind = kind;                                             \
    };

#define NUMORA_NO_FIELDS(F)
