/*
 * Picks the Interaction that answers the logic: a ThreadInteraction's per-thread pointer wins over
 * the process-wide one, which starts at a silent object that shows nothing and declines every
 * question. Each guard restores the pointer it found, so nested guards must end in reverse order.
 */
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
thread_local Interaction* t_interaction = nullptr;

}  // namespace

Interaction& interaction() { return t_interaction ? *t_interaction : *g_interaction; }
// A null handler puts the silent object back, so interaction() never dereferences null.
void set_interaction(Interaction* handler) { g_interaction = handler ? handler : &g_quiet; }

ThreadInteraction::ThreadInteraction(Interaction& handler) : previous_(t_interaction) { t_interaction = &handler; }
ThreadInteraction::~ThreadInteraction() { t_interaction = previous_; }

}  // namespace dravik
