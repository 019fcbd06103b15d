// What every settings store promises, run against the in-memory store and the
// SQLite store alike.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "TempFolder.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"

namespace sf {
namespace {

// Runs the same promises against each kind of store, so that callers can use either without
// noticing. A StoreKind pairs a test name with a function that makes the store; the fixture calls
// it with its own fresh folder, and the tests then use nothing but the SettingsStore interface. A
// new kind of store is covered by adding one more StoreKind to the list at the end.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const TempFolder&)> make;
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  TempFolder folder;
  // Declared after `folder`, so the folder exists when the store is made and the store is closed
  // before the folder is removed.
  std::unique_ptr<SettingsStore> store = GetParam().make(folder);
};

TEST_P(SettingsStoreContract, AbsentKeysGiveTheCallersDefault) {
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_EQ(store->GetInt("Coins", 500), 500);
  EXPECT_EQ(store->GetString("Name", "Player"), "Player");
  // Raw tells an absent key from a stored one. Coming after the GetInt above, it also shows that a
  // default is only returned, not saved.
  EXPECT_EQ(store->Raw("Coins"), std::nullopt);
}

TEST_P(SettingsStoreContract, ValuesOfBothKindsRoundTrip) {
  const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
  for (int v : ints) {
    store->SetInt("Coins", v);
    EXPECT_EQ(store->GetInt("Coins", 500), v);
  }
  // The empty text is a value like the others: reading it back gives "" and not the default.
  const std::string texts[] = {"", "Player", std::string(100000, 'x'), R"(["0", "1"])"};
  for (const std::string& v : texts) {
    store->SetString("Name", v);
    EXPECT_EQ(store->GetString("Name", "Player"), v);
  }
  EXPECT_TRUE(store->HasKey("Coins"));
  // INT_MIN is the last of the ints written above; each Set replaced the one before.
  EXPECT_EQ(store->Raw("Coins"), SettingsValue(INT_MIN));
  EXPECT_EQ(store->Raw("Name"), SettingsValue(std::string(R"(["0", "1"])")));
}

TEST_P(SettingsStoreContract, AKeyHoldsOneKindAtATime) {
  store->SetString("SpinForWinTime", "1700000000");
  EXPECT_EQ(store->GetInt("SpinForWinTime", 7), 7) << "a string is never read as an int";
  EXPECT_TRUE(store->HasKey("SpinForWinTime"));

  store->SetInt("SpinForWinTime", 3);
  EXPECT_EQ(store->GetInt("SpinForWinTime", 7), 3);
  EXPECT_EQ(store->GetString("SpinForWinTime", "0"), "0") << "the int replaced the string";
  EXPECT_EQ(store->Raw("SpinForWinTime"), SettingsValue(3));

  store->SetString("SpinForWinTime", "9");
  EXPECT_EQ(store->GetInt("SpinForWinTime", 7), 7);
  EXPECT_EQ(store->Raw("SpinForWinTime"), SettingsValue(std::string("9")));
}

TEST_P(SettingsStoreContract, KeysAndValuesAreTakenAsPlainText) {
  const std::string awkward[] = {
      "'",
      "\"",
      "a;b",
      "'); DROP TABLE settings; --",
      "Robert'); DELETE FROM settings;--",
      "ключ",
      "🎡 prize",
      "\xff\xfe not UTF-8",
      "%s%n",
      "",
      std::string("nul\0inside", 10),
      "line\nbreak",
  };
  for (size_t i = 0; i < std::size(awkward); ++i) {
    store->SetString(awkward[i], awkward[i]);
    // The "#n" suffix gives each text a second key with an int of its own, its index; even the
    // empty text gets one, "#n".
    store->SetInt(awkward[i] + "#n", static_cast<int>(i));
  }
  // Reading starts only when everything is written, so two keys that were mixed up would show as a
  // wrong value.
  for (size_t i = 0; i < std::size(awkward); ++i) {
    EXPECT_EQ(store->GetString(awkward[i], "?"), awkward[i]) << "key #" << i;
    EXPECT_EQ(store->GetInt(awkward[i] + "#n", -1), static_cast<int>(i)) << "key #" << i;
  }
  // The key written was "nul", a NUL and "inside", 10 characters; cutting it at the NUL would have
  // created the key "nul".
  EXPECT_FALSE(store->HasKey("nul")) << "a key is not cut at a NUL character";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempFolder&) { return std::make_unique<MemorySettingsStore>(); }},
        StoreKind{"Sqlite", [](const TempFolder& f) { return SettingsStore::Open(f / "settings.db"); }}),
    [](const ::testing::TestParamInfo<StoreKind>& param) { return param.param.name; });

}  // namespace
}  // namespace sf
