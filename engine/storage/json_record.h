#pragma once

// JSON records: a type lists its fields once, in declaration order, and is written and read
// through that table.
//
//   struct Switches {
//     bool soundOff = false;
//     int volume = 10;
//     static constexpr const char* kTypeName = "Switches";
//     static constexpr auto kFields = engine::json::Fields(
//         engine::json::Field("soundOff", &Switches::soundOff),
//         engine::json::Field("volume", &Switches::volume));
//   };
//   engine::json::ToJson(Switches{})  ->  {"soundOff":false,"volume":10}
//
// Field kinds: int, bool, float, std::string, a nested record, std::vector of any field kind, and
// an optional record (std::optional<R> or std::shared_ptr<R>), written as null when absent.
//
// Writing: compact JSON, one member per field in table order; a float in its shortest text that
// reads back as the same float (0.3f writes 0.3), a non-finite one as null.
//
// Reading, by exact member name: members that match no field are ignored; a missing member, or
// null, leaves its field as it was (the constructor default in a fresh record), except that null
// empties an optional record. Int and float fields also take a string holding a plain number
// ("12", "-0.5", "+3"; no spaces), with "." as decimal point whatever the locale. A value that
// does not fit its field (another kind, a string that is not a plain number, a fraction or an
// out-of-range number for an int, a number a float cannot keep: see FloatFromDouble) leaves the
// field as it was and is reported as a ReadProblem. A text that is not a JSON object, including
// one that cannot be read at all (see ParseText: bad syntax, a number beyond the double range,
// nesting too deep), reads as no record.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

template <class Owner, class Member>
struct FieldSpec {
  const char* name;
  Member Owner::*member;
};

template <class Owner, class Member>
constexpr FieldSpec<Owner, Member> Field(const char* name, Member Owner::*member) {
  return {name, member};
}

template <class... Specs>
constexpr std::tuple<Specs...> Fields(Specs... specs) {
  return std::tuple<Specs...>(specs...);
}

template <class T>
concept Record = requires { std::tuple_size<std::remove_cvref_t<decltype(T::kFields)>>::value; };

// A value that did not fit its field. `path` names the field ("Level", "Settings.muted",
// "data[2].Rank"); it is empty for a text that is not a JSON object at all.
struct ReadProblem {
  std::string path;
  std::string message;
  friend bool operator==(const ReadProblem&, const ReadProblem&) = default;
};
using ReadProblems = std::vector<ReadProblem>;

namespace detail {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class R> struct IsOptional<std::optional<R>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class R> struct IsShared<std::shared_ptr<R>> : std::true_type {};
template <class T> inline constexpr bool kUnsupportedField = false;

// Where a value sits while reading, for problem reports (no path is built when nobody listens).
struct Context {
  ReadProblems* problems;
  std::string path;

  Context Member(const char* name) const;
  Context Index(std::size_t index) const;
  void Report(const char* expected, const Json& got) const;
};

OrderedJson WriteFloat(float value);
std::string Dump(const OrderedJson& json);
// The text as a JSON object, or nullopt (with a problem reported) when it is not one.
std::optional<Json> ParseObject(std::string_view text, ReadProblems* problems);

void ReadValue(const Json& json, int& value, const Context& at);
void ReadValue(const Json& json, float& value, const Context& at);
void ReadValue(const Json& json, bool& value, const Context& at);
void ReadValue(const Json& json, std::string& value, const Context& at);

template <class V>
OrderedJson Write(const V& value) {
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::string>) {
    return OrderedJson(value);
  } else if constexpr (std::is_same_v<V, float>) {
    return WriteFloat(value);
  } else if constexpr (Record<V>) {
    OrderedJson object = OrderedJson::object();
    std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*(field.member))), ...); },
               V::kFields);
    return object;
  } else if constexpr (IsVector<V>::value) {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(Write<typename V::value_type>(element));
    return array;
  } else if constexpr (IsOptional<V>::value || IsShared<V>::value) {
    return value ? Write(*value) : OrderedJson(nullptr);
  } else {
    static_assert(kUnsupportedField<V>, "not a JSON record field kind");
  }
}

template <class V>
void Read(const Json& json, V& value, const Context& at);

template <class R, class FieldT>
void ReadMember(const Json& object, const FieldT& field, R& record, const Context& at) {
  auto it = object.find(field.name);
  if (it != object.end()) Read(*it, record.*(field.member), at.Member(field.name));
}

template <class V>
void Read(const Json& json, V& value, const Context& at) {
  if constexpr (IsOptional<V>::value) {
    static_assert(Record<typename V::value_type>, "optional fields hold records");
    if (json.is_null()) {
      value.reset();
    } else if (!json.is_object()) {
      at.Report("an object or null", json);
    } else {
      if (!value) value.emplace();
      Read(json, *value, at);
    }
  } else if constexpr (IsShared<V>::value) {
    using R = std::remove_const_t<typename V::element_type>;
    static_assert(Record<R>, "shared fields hold records");
    if (json.is_null()) {
      value.reset();
    } else if (!json.is_object()) {
      at.Report("an object or null", json);
    } else {
      // A fresh copy: whoever else shares the old record keeps it unchanged.
      auto fresh = value ? std::make_shared<R>(*value) : std::make_shared<R>();
      Read(json, *fresh, at);
      value = std::move(fresh);
    }
  } else if (json.is_null()) {
    return;
  } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                       std::is_same_v<V, std::string>) {
    ReadValue(json, value, at);
  } else if constexpr (Record<V>) {
    if (!json.is_object()) return at.Report("an object", json);
    std::apply([&](const auto&... field) { (ReadMember(json, field, value, at), ...); }, V::kFields);
  } else if constexpr (IsVector<V>::value) {
    if (!json.is_array()) return at.Report("an array", json);
    value.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename V::value_type element{};
      Read(json[i], element, at.Index(i));
      value.push_back(std::move(element));
    }
  } else {
    static_assert(kUnsupportedField<V>, "not a JSON record field kind");
  }
}

}  // namespace detail

template <Record T>
std::string ToJson(const T& record) {
  return detail::Dump(detail::Write(record));
}

// Reads the text into an existing record: members present overwrite their fields, the rest keep
// their values. False, with the record untouched, when the text is not a JSON object.
template <Record T>
bool FromJsonOverwrite(std::string_view text, T& record, ReadProblems* problems = nullptr) {
  auto root = detail::ParseObject(text, problems);
  if (!root) return false;
  detail::Read(*root, record, detail::Context{problems, {}});
  return true;
}

// A new record (value-initialised, then read); nullopt when the text is not a readable JSON object.
template <Record T>
std::optional<T> FromJson(std::string_view text, ReadProblems* problems = nullptr) {
  T record{};
  if (!FromJsonOverwrite(text, record, problems)) return std::nullopt;
  return record;
}

// The member names of a record's fields, in table order.
template <Record T>
std::vector<const char*> FieldNames() {
  return std::apply([](const auto&... field) { return std::vector<const char*>{field.name...}; }, T::kFields);
}

// A record from one row of named text cells (column name -> cell text), bound by the same rules
// as a JSON object of strings: text fields take the cell as it is, int and float fields its
// plain number. `cells` is any range of (name, text) pairs.
template <Record T, class Cells>
T FromStringMap(const Cells& cells, ReadProblems* problems = nullptr) {
  detail::Json object = detail::Json::object();
  for (const auto& [name, text] : cells) object[std::string(name)] = std::string(text);
  T record{};
  detail::Read(object, record, detail::Context{problems, {}});
  return record;
}

}  // namespace engine::json
