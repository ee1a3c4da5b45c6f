#include "tool/interaction/interaction.h"

namespace dravik {
namespace {

class QuietInteraction : public Interaction {
 public:
  void show_message(const std::string&, const std::string&, MessageIcon) override {}
  bool ask_ok_cancel(const std::string&, const std::string&, MessageIcon) override { return false; }
  std::optional<std::string> choose_folder(const std::string&) override { return std::nullopt; }
  void start_editor(const std::string&) override {}
};

QuietInteraction g_quiet;
Interaction* g_interaction = &g_quiet;

}  // namespace

Interaction& interaction() { return *g_interaction; }
void set_interaction(Interaction* handler) { g_interaction = handler ? handler : &g_quiet; }

}  // namespace dravik
