/*
 * Reads the JSON network file and builds the Network that the agent is given. ParseFile yields the
 * raw JSON, NetworkReader walks through it, and Node checks each value and knows its path for the
 * messages. A mistake in the file throws UsageError, which ReadNetworkFile prefixes with the
 * file's name. Workgroups are read before instances, because an instance must name a host that has
 * been read.
 */
#include "host/cli/network_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/text/utf.h"
#include "host/cli/errors.h"
#include "host/cli/place.h"
#include "host/drivers/file_name.h"
#include "host/drivers/folder_source.h"
#include "host/drivers/smb_source.h"

namespace Host {
namespace {

using Json = nlohmann::json;
using Names = std::set<Common::String>;

// A value of the file that knows where it stands. Each accessor throws UsageError when the value is not as expected.
class Node {
 public:
  // Keeps a reference, so the parsed JSON must outlive every Node made from it.
  Node(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

  [[noreturn]] void Reject(const std::string& reason) const {
    throw UsageError(where_.empty() ? reason : where_ + ": " + reason);
  }

  // A misspelt key is refused instead of passed over: "prot" for the optional "port" would
  // otherwise leave the default in force unnoticed.
  void ExpectObject(std::initializer_list<std::string_view> knownKeys) const {
    if (!value_.is_object()) {
      Reject("expected an object");
    }
    for (const auto& member : value_.items()) {
      if (std::find(knownKeys.begin(), knownKeys.end(), member.key()) == knownKeys.end()) {
        Reject("unknown key \"" + member.key() + '"');
      }
    }
  }

  bool Has(const std::string& key) const { return value_.contains(key); }

  Node operator[](const std::string& key) const {
    // Needed before the access below: on a constant object, nlohmann::json leaves the reading of a
    // missing key undefined.
    if (!Has(key)) {
      Reject('"' + key + "\" is missing");
    }
    // The path grows with each step: from the root's empty one, "workgroups", "[0]", ".hosts",
    // "[1]" and ".port" add up to workgroups[0].hosts[1].port.
    return {value_[key], where_.empty() ? key : where_ + '.' + key};
  }

  std::vector<Node> AsList() const {
    if (!value_.is_array()) {
      Reject("expected a list");
    }
    std::vector<Node> elements;
    for (const Json& element : value_) {
      elements.emplace_back(element, where_ + '[' + std::to_string(elements.size()) + ']');
    }
    return elements;
  }

  std::string AsText() const {
    if (!value_.is_string()) {
      Reject("expected a text, found " + DescribeKind());
    }
    std::string text = value_.get<std::string>();
    if (text.empty()) {
      Reject("expected a text that is not empty");
    }
    if (text.find('\0') != std::string::npos) {
      Reject("the text holds a NUL character");
    }
    return text;
  }

  // Adds the name to `taken`.
  Common::String AsNewName(Names& taken) const {
    Common::String name = Common::ConvertToUtf16(AsText());
    if (!IsPlainName(name)) {
      Reject("a name must not hold a slash, or be \".\" or \"..\"");
    }
    // The caller's set decides the scope: two hosts may both have a share "docs", but a host's
    // name may occur only once in the whole file.
    if (!taken.insert(name).second) {
      Reject("the name \"" + AsText() + "\" is used twice");
    }
    return name;
  }

  std::uint16_t AsPort() const {
    // The parser stores whole numbers without a sign as unsigned, so -1 and 4455.0 fail the first
    // test. The range is checked before the conversion, which would turn 65537 into 1.
    if (!value_.is_number_unsigned() || value_ == 0 || value_ > std::numeric_limits<std::uint16_t>::max()) {
      Reject("expected a number from 1 to 65535");
    }
    return value_.get<std::uint16_t>();
  }

  Common::Guid AsGuid() const {
    const std::string text = AsText();
    Common::Guid guid;
    // The length is compared first, so ParseGuid sees only texts of full length.
    if (text.size() != Common::GuidTextLength || !Common::ParseGuid(guid, text.c_str())) {
      Reject("expected a GUID such as 33221100-5544-7766-8899-AABBCCDDEEFF");
    }
    return guid;
  }

 private:
  // In the words of the messages above.
  std::string DescribeKind() const {
    switch (value_.type()) {
      case Json::value_t::null:
        return "null";
      case Json::value_t::object:
        return "an object";
      case Json::value_t::array:
        return "a list";
      case Json::value_t::boolean:
        return "a truth value";
      default:
        return value_.is_number() ? "a number" : value_.type_name();
    }
  }

  const Json& value_;
  std::string where_;
};

class NetworkReader {
 public:
  explicit NetworkReader(std::filesystem::path base) : base_(std::move(base)) {}

  // Moves the result out, so it can be called only on a reader that is given up, as the temporary
  // in ReadNetworkFile is.
  Network Read(const Node& root) && {
    root.ExpectObject({"workgroups", "instances"});
    for (const Node& workgroup : root["workgroups"].AsList()) {
      network_.workgroups.push_back(ReadWorkgroup(workgroup));
    }
    if (root.Has("instances")) {
      for (const Node& instance : root["instances"].AsList()) {
        network_.instances.push_back(ReadInstance(instance));
      }
    }
    return std::move(network_);
  }

 private:
  Workgroup ReadWorkgroup(const Node& node) {
    node.ExpectObject({"name", "hosts"});
    Workgroup workgroup{node["name"].AsNewName(workgroupNames_), {}};
    for (const Node& host : node["hosts"].AsList()) {
      workgroup.hosts.push_back(ReadHost(host));
    }
    return workgroup;
  }

  NetworkHost ReadHost(const Node& node) {
    node.ExpectObject({"name", "shares", "address", "port"});
    Common::String name = node["name"].AsNewName(hostNames_);
    if (name.starts_with(u'#')) {
      node["name"].Reject("a host's name must not begin with \"#\", which marks a workgroup in item keys");
    }
    // True when both sides are present or both are missing. A host with "port" alone passes here
    // and is refused in ReadServer, where "address" is missing.
    if (node.Has("shares") == (node.Has("address") || node.Has("port"))) {
      node.Reject(R"(a host has either "shares", or "address" and perhaps "port")");
    }
    auto source = node.Has("shares") ? MakeFolderSource(ReadShares(node["shares"])) : MakeSmbSource(ReadServer(node));
    return {std::move(name), std::move(source)};
  }

  ShareFolders ReadShares(const Node& node) const {
    Names names;
    ShareFolders shares;
    for (const Node& share : node.AsList()) {
      share.ExpectObject({"name", "folder"});
      const Common::String name = share["name"].AsNewName(names);
      // An absolute folder replaces base_ altogether; "docs" in /srv/net/office.json becomes
      // /srv/net/docs.
      const std::filesystem::path folder = base_ / share["folder"].AsText();
      // The overload with an error code does not throw, so a folder that cannot be examined counts
      // as missing.
      if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) {
        share["folder"].Reject("there is no folder " + folder.string());
      }
      shares.emplace(name, folder);
    }
    return shares;
  }

  static SmbServer ReadServer(const Node& node) {
    SmbServer server{node["address"].AsText()};
    if (node.Has("port")) {
      server.port = node["port"].AsPort();
    }
    return server;
  }

  ShareInstance ReadInstance(const Node& node) const {
    node.ExpectObject({"location", "id", "host_id"});
    const Location location = ParsePlace(Common::ConvertToUtf16(node["location"].AsText())).location;
    // "OFFICE/files/docs" has the workgroup OFFICE and the levels "files" and "docs". The count is
    // tested first, as front() needs a level to exist.
    if (location.levels.size() != 2 || !HasHost(location.workgroup, location.levels.front())) {
      node["location"].Reject("expected WORKGROUP/host/share, with a host of this file");
    }
    return {location, node["id"].AsGuid(), node["host_id"].AsGuid()};
  }

  bool HasHost(const Common::String& workgroupName, const Common::String& hostName) const {
    return std::any_of(network_.workgroups.begin(), network_.workgroups.end(), [&](const Workgroup& workgroup) {
      return workgroup.name == workgroupName && std::any_of(workgroup.hosts.begin(), workgroup.hosts.end(),
                                                            [&](const auto& host) { return host.name == hostName; });
    });
  }

  const std::filesystem::path base_;
  Names workgroupNames_;
  Names hostNames_;  // Of all workgroups.
  Network network_;
};

Json ParseFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) {
    // A failed open leaves its reason in errno, which has to be read before another call changes
    // it.
    throw UsageError(std::generic_category().message(errno));
  }
  try {
    return Json::parse(stream);
  } catch (const std::ios::failure& failure) {
    throw UsageError(failure.code().message());
  } catch (const Json::exception& error) {
    // The text begins with the library's own name for the error, in brackets.
    const std::string text = error.what();
    throw UsageError(text.substr(text.find(' ') + 1));
  }
}

}  // namespace

Network ReadNetworkFile(const std::filesystem::path& file) {
  try {
    const Json root = ParseFile(file);
    // For a bare "net.json" the parent path is empty, and the folders are then relative to the
    // current one.
    return NetworkReader(file.parent_path()).Read(Node(root, ""));
  } catch (const UsageError& error) {
    throw UsageError(file.string() + ": " + error.what());
  }
}

}  // namespace Host
