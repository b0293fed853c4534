/*
 * Runs one command: the location is decoded and parsed, the agent resolves it to an item, and the
 * item, its children or its verdict go to the output. Failures take two ways. Thrown errors of the
 * module end the command and are caught in Run, while those that a listing returns go to Report,
 * after which the work continues. Both set failed_, which decides the result of RunCommand.
 */
#include "host/cli/commands.h"

#include <string>
#include <utility>
#include <vector>

#include "file_provider/item_limit.h"
#include "host/cli/terminal.h"
#include "host/drivers/file_name.h"
#include "smb/smb_item_types.h"

namespace Host {
namespace {

using Vorel::Zat::Item;

bool IsFile(const Item& item) {
  return item.GetKey().itemType == QelFileItemProvider::SmbItemTypeNames::File;
}

void WarnIfCut(const Item& parent, std::size_t count) {
  // At the limit a complete listing and a cut one look alike, hence "may": with the 5000 of the
  // help text, 4999 items pass silently and 5000 give the warning.
  if (count >= QelFileItemProvider::MaxListedItems) {
    Complain("The listing of '" + MakeHarmless(parent.GetDisplayName()) + "' has reached the module's limit of " +
             std::to_string(count) + " items and may be cut.");
  }
}

class CommandRunner {
 public:
  CommandRunner(Agent& agent, Output& output) : agent_(agent), output_(output) {}

  bool Run(const CommandLine& line) {
    try {
      Dispatch(line);
    } catch (const Common::Error& error) {
      Report(error);
    }
    return !failed_;
  }

 private:
  void Dispatch(const CommandLine& line) {
    const Place place = ParsePlace(DecodeFileName(line.location));
    switch (line.command) {
      case Command::Addons:
        return ShowAddons();
      case Command::Tree:
        // The resolved item is a temporary that lives until the whole statement ends, so the
        // reference stays valid through the call; the same holds for the cases below.
        return ShowTree(*agent_.Resolve(place), "", "");
      case Command::List:
        return ShowChildren(*agent_.Resolve(place), line.paged);
      case Command::Stat:
        return Show(line.withoutCredentials ? *agent_.ResolveWithoutCredentials(place) : *agent_.Resolve(place));
      case Command::Protect:
        return Protect(*agent_.Resolve(place));
    }
  }

  void ShowAddons() {
    for (const auto& addon : agent_.GetAddons()) {
      output_.WriteAddon(addon->GetName());
    }
  }

  void Show(const Item& item) { output_.WriteItem(item, ""); }

  // `branch` is drawn before the item and `trunk` before everything below it. What cannot be listed is reported, and
  // the rest of the tree is still shown.
  void ShowTree(const Item& item, const std::string& branch, const std::string& trunk) {
    output_.WriteItem(item, branch);
    if (IsFile(item)) {
      return;
    }
    std::vector<ItemPtr> children;
    const Common::Error failure =
        agent_.List(item.GetKey(), [&](ItemPtr child) { children.push_back(std::move(child)); });
    for (const ItemPtr& child : children) {
      const bool last = child == children.back();
      // Under a trunk of "│   ", the last child is drawn after "│   └── " and its own children
      // after "│       ", as no sibling follows that the line would have to reach.
      ShowTree(*child, trunk + (last ? "└── " : "├── "), trunk + (last ? "    " : "│   "));
    }
    // Ctrl-C is not among these failures: List throws it, which ends the whole tree.
    Report(failure);
    WarnIfCut(item, children.size());
  }

  // A file is shown itself, as ls does.
  void ShowChildren(const Item& parent, bool paged) {
    if (IsFile(parent)) {
      return Show(parent);
    }
    std::size_t count = 0;
    // Runs on another thread while the listing call blocks, so `count` is read only once that call
    // has returned.
    const auto show = [&](const ItemPtr& child) {
      Show(*child);
      ++count;
    };
    Report(paged ? agent_.ListByPages(parent.GetKey(), show) : agent_.List(parent.GetKey(), show));
    WarnIfCut(parent, count);
  }

  void Protect(const Item& item) {
    const Common::Error refusal = agent_.AskToProtect(item);
    // Written before the throw, so that a refusal shows in the output as well as on standard
    // error.
    output_.WriteVerdict(item, refusal);
    Common::ThrowIfFailed(refusal);
  }

  void Report(const Common::Error& result) {
    if (result.IsFailure()) {
      Complain(result);
      failed_ = true;
    }
  }

  Agent& agent_;
  Output& output_;
  bool failed_ = false;
};

}  // namespace

bool RunCommand(const CommandLine& line, Agent& agent, Output& output) {
  return CommandRunner(agent, output).Run(line);
}

}  // namespace Host
