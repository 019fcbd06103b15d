// The settings store on SQLite in a temporary folder: the cost of one
// committed change, and of the cached reads the game makes every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

/// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    // mkdtemp writes the unique name over the X characters in place, so it needs this writable
    // string rather than a temporary or a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "spinfall-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_ = sf::SettingsStore::Open(folder_ / "settings.db");
  }
  ~BenchStore() {
    // The store goes before its folder. Left to member destruction, it would still be alive while
    // the folder is deleted, since members are destroyed only after this body.
    store_.reset();
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  sf::SettingsStore& operator*() { return *store_; }
  sf::SettingsStore* operator->() { return store_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<sf::SettingsStore> store_;
};

void BM_SetIntCommitted(benchmark::State& state) {
  BenchStore store;
  // After SkipWithError the loop below runs no iterations.
  if (!store->IsPersistent()) state.SkipWithError("no settings file could be opened");
  int coins = 0;
  // Counting up gives every iteration a new value (1, 2, 3), so no write repeats the stored one.
  for (auto _ : state) store->SetInt("Coins", ++coins);
}
BENCHMARK(BM_SetIntCommitted)->Unit(benchmark::kMicrosecond);

void BM_SetStringCommitted(benchmark::State& state) {
  BenchStore store;
  int n = 0;
  for (auto _ : state) store->SetString("SpinForWinTime", std::to_string(1700000000 + ++n));
}
BENCHMARK(BM_SetStringCommitted)->Unit(benchmark::kMicrosecond);

void FillLikeAGame(sf::SettingsStore& store) {
  // Keys run from CoinsAdSeen0 to CoinsAdSeen19900, so with the two below the reads look among 202
  // keys.
  for (int i = 0; i < 200; ++i) store.SetInt("CoinsAdSeen" + std::to_string(i * 100), i);
  store.SetInt("Coins", 500);
  store.SetString("PurchasedSpinners", R"(["0", "1"])");
}

void BM_GetIntHit(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Coins", 0));
}
BENCHMARK(BM_GetIntHit);

void BM_GetStringHit(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetString("PurchasedSpinners", "[]"));
}
BENCHMARK(BM_GetStringHit);

}  // namespace
