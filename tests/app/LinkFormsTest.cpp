// Stored links to scene objects and components are Ref<T>, or one of the named plain forms of
// platform/scene/Links.h (Child<T>, Lasting<T>, Owner<T>, Passing<T>): a plain T* member (or a
// vector of them) to a component type is flagged in every folder under src/, unless its line is
// marked "// link: why" (the runtime's bookkeeping that checks its target through a liveness
// token of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> Headers(const fs::path& root) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".h") out.push_back(e.path());
  return out;
}

std::string LastSegment(std::string name) {
  if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

// Every class under src/ that is (transitively) a platform::Component, with the scene object.
std::set<std::string> ComponentTypes() {
  const std::regex cls(R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
  const std::regex access(R"(^\s*(?:public|protected|private)?\s*(?:virtual\s+)?)");
  std::map<std::string, std::vector<std::string>> bases;
  for (const fs::path& h : Headers(fs::path(PEEKLET_SOURCE_DIR) / "src")) {
    const std::string text = Read(h);
    for (std::sregex_iterator it(text.begin(), text.end(), cls), end; it != end; ++it) {
      std::stringstream list((*it)[2].str());
      for (std::string base; std::getline(list, base, ',');)
        bases[(*it)[1]].push_back(LastSegment(std::regex_replace(base, access, "")));
    }
  }
  std::set<std::string> types = {"Component", "GameObject"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, of] : bases)
      for (const std::string& b : of) {
        std::string base = b;
        base.erase(base.find_last_not_of(" \t\n") + 1);
        if (!types.count(name) && types.count(base)) grew = types.insert(name).second;
      }
  }
  return types;
}

TEST(LinkForms, ComponentLinksAreRefsOrANamedPlainForm) {
  const std::set<std::string> components = ComponentTypes();
  ASSERT_TRUE(components.count("HogGameController") && components.count("Image"));
  const std::regex raw(R"(^\s+(?:const\s+)?((?:\w+::)*\w+)\s*\*\s*\w+\s*(?:=\s*nullptr\s*)?;)");
  const std::regex vec(R"(^\s+std::vector<\s*(?:const\s+)?((?:\w+::)*\w+)\s*\*\s*>\s*\w+\s*;)");
  std::vector<std::string> offenders;
  for (const fs::path& h : Headers(fs::path(PEEKLET_SOURCE_DIR) / "src")) {
    std::ifstream in(h);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      if ((std::regex_search(line, m, raw) || std::regex_search(line, m, vec)) &&
          components.count(LastSegment(m[1])) && line.find("// link: ") == std::string::npos)
        offenders.push_back(fs::relative(h, PEEKLET_SOURCE_DIR).generic_string() + ":" + std::to_string(n) +
                            ": " + line);
    }
  }
  std::string list;
  for (const std::string& o : offenders) list += "\n  " + o;
  EXPECT_TRUE(offenders.empty())
      << "plain links to components; make each a platform::Ref<T>, or a "
         "platform::Child<T> / Lasting<T> / Owner<T> / Passing<T> when it cannot go first:"
      << list;
}

}  // namespace
