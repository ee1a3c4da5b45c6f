// Qt's own texts (standard buttons, file dialogs) follow the desktop's
// language. The locale is read once when the application starts, so each case
// runs this test program again as a process with the desktop's variables set.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/gui/application.h"

namespace {

constexpr const char* kProbeVariable = "KIT_TRANSLATION_PROBE";

// Runs in the child only: says what a standard Cancel button reads.
TEST(QtTranslationProbe, SaysTheCancelButtonText) {
  if (std::getenv(kProbeVariable) == nullptr) GTEST_SKIP() << "runs as the child of QtTranslations";
  plat::ensure_application();
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  std::printf("cancel=[%s]\n", buttons.button(QDialogButtonBox::Cancel)->text().toUtf8().constData());
}

std::string run_probe(const std::string& environment) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + environment + " " + kProbeVariable +
                              "=1 QT_QPA_PLATFORM=offscreen '" + self +
                              "' --gtest_filter=QtTranslationProbe.* 2>&1";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 512> chunk;
    while (std::fgets(chunk.data(), chunk.size(), pipe)) out += chunk.data();
    ::pclose(pipe);
  }
  const size_t at = out.find("cancel=[");
  if (at == std::string::npos) return "(no answer) " + out;
  const size_t end = out.find("]\n", at);
  return out.substr(at + 8, end - at - 8);
}

struct LanguageCase {
  const char* environment;
  const char* cancel;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.environment; }

class QtTranslations : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(QtTranslations, FollowTheDesktopLanguage) {
  const std::string folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
  if (!std::filesystem::exists(folder + "/qtbase_zh_CN.qm"))
    GTEST_SKIP() << "Qt's translations are not installed in " << folder;
  EXPECT_EQ(run_probe(GetParam().environment), GetParam().cancel) << GetParam().environment;
}

INSTANTIATE_TEST_SUITE_P(
    Table, QtTranslations,
    ::testing::Values(LanguageCase{"LANG=zh_CN.UTF-8 LANGUAGE=zh_CN", "取消"},
                      LanguageCase{"LANG=zh_CN.UTF-8", "取消"},
                      LanguageCase{"LANG=C.UTF-8", "Cancel"},
                      LanguageCase{"LANG=en_US.UTF-8 LANGUAGE=en_US", "Cancel"}));

}  // namespace
