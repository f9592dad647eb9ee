// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/core/Boundary.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// A payload of web/core/Boundary.h as the JavaScript object the page takes: each field
// under its name, a list as an array, a kinded payload with its "kind", an absent
// optional field left out.
namespace web {

using emscripten::val;

inline val ToPage(const std::string& text) { return val(text); }
inline val ToPage(std::string_view text) { return val(std::string(text)); }
inline val ToPage(bool value) { return val(value); }
inline val ToPage(int value) { return val(value); }
inline val ToPage(unsigned value) { return val(value); }
template <const auto& Words> val ToPage(const boundary::Word<Words>& word);
template <class T> val ToPage(const std::vector<T>& list);
template <class... T> val ToPage(const std::variant<T...>& one);
template <boundary::Payload T> val ToPage(const T& payload);

template <const auto& Words> val ToPage(const boundary::Word<Words>& word)
{
    return ToPage(word.Value);
}

template <class T> val ToPage(const std::vector<T>& list)
{
    val array = val::array();
    for (const T& item : list)
        array.call<void>("push", ToPage(item));
    return array;
}

template <class... T> val ToPage(const std::variant<T...>& one)
{
    return std::visit([](const auto& payload) { return ToPage(payload); }, one);
}

// A field under its name; an optional one only when it holds a value.
template <class F> void SetField(val& object, const char* name, const F& field)
{
    object.set(name, ToPage(field));
}

template <class F> void SetField(val& object, const char* name, const std::optional<F>& field)
{
    if (field)
        object.set(name, ToPage(*field));
}

template <boundary::Payload T> val ToPage(const T& payload)
{
    val object = val::object();
    if constexpr (boundary::Kinded<T>)
        object.set("kind", ToPage(T::Kind));
    T::Fields([&](const char* name, auto member) { SetField(object, name, payload.*member); });
    return object;
}

}
