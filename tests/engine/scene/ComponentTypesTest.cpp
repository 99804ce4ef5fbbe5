/*
 * Reads the program's sources as text to find component types that lack a REGISTER_COMPONENT, then
 * checks the running registry for types listed twice. Tokens reduces a file to words and marks,
 * and ReadSources picks the definitions, aliases and registrations out of them. The first test
 * then spreads the set of component names from Component along the bases, in repeated passes.
 * Types are matched by their last name alone, without namespaces.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using testing::IsEmpty;

namespace {

// The cast matters: std::isalnum is undefined for a negative char, which a byte beyond ASCII can
// be.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens of a source file: words and single marks, without comments, texts and preprocessor lines.
std::vector<std::string> Tokens(const std::filesystem::path& file) {
  std::ifstream stream(file);
  const std::string code{std::istreambuf_iterator<char>(stream), {}};
  std::vector<std::string> tokens;
  // True until a token is met on the line, as a # opens a preprocessor line only there.
  bool lineStart = true;
  for (std::size_t i = 0; i < code.size();) {
    const char c = code[i];
    // Moves i past the next end mark, or to the end of the code if there is none, so an unclosed
    // comment cannot stall the loop.
    const auto skipTo = [&](std::string_view end) {
      const std::size_t found = code.find(end, i);
      i = found == std::string::npos ? code.size() : found + end.size();
    };
    if (c == '\n') {
      lineStart = true, ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (lineStart && c == '#') {
      while (i < code.size() && (code[i] != '\n' || code[i - 1] == '\\')) ++i;
    } else if (code.compare(i, 2, "//") == 0) {
      // The newline is swallowed with the comment, so the start of the next line has to be noted
      // here.
      skipTo("\n"), lineStart = true;
    } else if (code.compare(i, 2, "/*") == 0) {
      skipTo("*/");
    } else if (code.compare(i, 2, "R\"") == 0) {
      // The closing mark repeats the delimiter between the quote and the bracket: a text opened by
      // R"x( runs to )x".
      const std::size_t open = code.find('(', i);
      skipTo(")" + code.substr(i + 2, open - i - 2) + "\"");
    } else if (c == '"' ||
               (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1]))))) {
      // A backslash moves i one further, so an escaped quote does not end the text. An apostrophe
      // after a hexadecimal digit does not come here: in 1'000 it separates digits and becomes a
      // mark of its own.
      for (++i; i < code.size() && code[i] != c; ++i) i += code[i] == '\\';
      ++i;
    } else if (IsWordCharacter(c)) {
      const std::size_t start = i;
      while (i < code.size() && IsWordCharacter(code[i])) ++i;
      tokens.push_back(code.substr(start, i - start)), lineStart = false;
    } else {
      // Marks stay single, so a scope operator arrives as two ":" tokens. ReadSources counts on
      // that to tell it from the colon before the bases.
      tokens.emplace_back(1, c), lineStart = false, ++i;
    }
  }
  return tokens;
}

// A class, struct or type alias of the program, named without its namespaces.
struct Definition {
  std::string name;
  // For an alias, this holds the one type that it names.
  std::set<std::string> bases;
  bool isTemplate = false;
  /// False for an alias of a type that has a name of its own.
  bool isNewType = true;
};

struct Sources {
  std::vector<Definition> definitions;
  std::map<std::string, int> registrations;
};

// The program's types as its words tell them: enough to follow each chain of bases to Component.
Sources ReadSources(const std::filesystem::path& folder) {
  Sources sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::vector<std::string> t = Tokens(entry.path());
    // Gives an empty text outside the tokens, also for at(i - 1) when i is 0, since the index then
    // wraps round to a huge one.
    const auto at = [&](std::size_t i) { return i < t.size() ? t[i] : std::string(); };
    // A template's parameters come after the end of the statement before it.
    const auto isTemplate = [&](std::size_t i) {
      while (i > 0 && t[i - 1] != ";" && t[i - 1] != "{" && t[i - 1] != "}") {
        if (t[--i] == "template") return true;
      }
      return false;
    };
    // The name of the first type named from i: the last word before its template arguments.
    const auto typeName = [&](std::size_t& i) {
      std::string name;
      for (; i < t.size() && (IsWordCharacter(t[i][0]) || t[i] == ":"); ++i) {
        if (IsWordCharacter(t[i][0]) && t[i] != "public" && t[i] != "protected" && t[i] != "private" &&
            t[i] != "virtual" && t[i] != "typename")
          name = t[i];
      }
      return name;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == "REGISTER_COMPONENT" && at(i + 1) == "(") {
        std::size_t j = i + 2;
        ++sources.registrations[typeName(j)];
      } else if ((t[i] == "class" || t[i] == "struct") && at(i - 1) != "enum") {
        // An attribute such as [[nodiscard]] is passed over: the search finds the first closing
        // bracket, and 2 more steps leave both behind.
        std::size_t j = i + 1;
        while (at(j) == "[") j = std::find(t.begin() + j, t.end(), "]") - t.begin() + 2;
        std::string name = at(j++);
        while (at(j) == ":" && at(j + 1) == ":") name = at(j += 2), ++j;
        if (at(j) == "final") ++j;
        // A colon here opens a list of bases. This drops forward declarations, classes without
        // bases and the "class T" of template parameters.
        if (at(j) != ":" || !IsWordCharacter(name[0])) continue;
        Definition definition{name, {}, isTemplate(i)};
        for (++j; j < t.size() && t[j] != "{" && t[j] != ";";) {
          definition.bases.insert(typeName(j));
          // Skips the template arguments up to the comma before the next base. The depth keeps the
          // comma inside Base<A, B> from being taken for that one.
          for (int depth = 0; j < t.size() && t[j] != "{" && t[j] != ";" && (depth > 0 || t[j] != ","); ++j) {
            depth += t[j] == "<" ? 1 : t[j] == ">" ? -1 : 0;
          }
          if (at(j) == ",") ++j;
        }
        if (at(j) == "{") sources.definitions.push_back(definition);
      } else if (t[i] == "using" && at(i + 2) == "=") {
        std::size_t j = i + 3;
        std::string aliased = typeName(j);
        // An alias of a template with arguments, such as Base<int>, counts as a new type, as it
        // has no other name to be registered by. An alias of a plain name does not.
        sources.definitions.push_back({t[i + 1], {std::move(aliased)}, isTemplate(i), at(j) == "<"});
      }
    }
  }
  return sources;
}

TEST(ComponentTypes, EveryComponentTypeOfTheProgramIsRegistered) {
  const Sources sources = ReadSources(TestFile("../src"));
  std::set<std::string> components{"Component"};
  // A class can be listed before its base. If C derives from B and comes first, one pass adds B
  // and the next adds C.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Definition& definition : sources.definitions) {
      if (components.contains(definition.name)) continue;
      for (const std::string& base : definition.bases) {
        if (components.contains(base)) grew = components.insert(definition.name).second;
      }
    }
  }
  // Each definition needs a registration of its own: a name can be used in two namespaces.
  std::map<std::string, int> needed;
  for (const Definition& definition : sources.definitions) {
    // A template is no type until it gets arguments, and a plain alias is covered by the type it
    // names.
    if (definition.isTemplate || !definition.isNewType) continue;
    if (std::ranges::any_of(definition.bases,
                            [&](const std::string& base) { return components.contains(base); }))
      ++needed[definition.name];
  }
  // Without this, a scan of a wrong or empty folder would find nothing unregistered and pass.
  EXPECT_GT(needed.size(), 300U) << "the scan finds the program's components";
  std::vector<std::string> unregistered;
  for (const auto& [name, count] : needed) {
    const auto registered = sources.registrations.find(name);
    if (registered == sources.registrations.end() || registered->second < count) unregistered.push_back(name);
  }
  EXPECT_THAT(unregistered, IsEmpty());
}

struct Lantern : Component {};

TEST(ComponentTypes, ATypeThatIsBothDefinedAndAddedIsListedOnce) {
  // SceneObject::Add registers its type too, whether or not it runs.
  [[maybe_unused]] const auto addLantern = [](SceneObject& object) { object.Add<Lantern>(); };
  std::map<std::string, int> counts;
  for (const std::type_info* type : ComponentTypes::All()) ++counts[type->name()];
  // A missing name would be counted as 0, so this also proves that Lantern is registered.
  EXPECT_EQ(counts[typeid(Lantern).name()], 1);
  std::vector<std::string> twice;
  // Counted by name rather than by address, as one type can have several type_info objects.
  for (const auto& [name, count] : counts) {
    if (count > 1) twice.push_back(name);
  }
  EXPECT_THAT(twice, IsEmpty());
}

}  // namespace

// Names from an unnamed namespace are visible in the file around it, so the registration can stand
// outside.
REGISTER_COMPONENT(Lantern);
