/*
 * Checks the archive format in both directions, then the hash and name rules that go with it.
 * Build and Parse are tested as a pair on valid entries. Malformed input comes either from
 * damaging a good archive at known offsets or from RawArchive, which writes the bytes itself and
 * so can hold names and sizes that must be refused. Both IsWellFormed and Parse have to agree on
 * each case.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleHash.h"
#include "engine/bundle/BundleName.h"

namespace {

using engine::BundleArchive;
using Entries = std::map<std::string, std::vector<uint8_t>>;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The index of a one-entry archive, written by hand so malformed ones can be made.
std::vector<uint8_t> RawArchive(std::string_view name, uint64_t size, std::string_view body) {
  // The layout is an 8-byte magic, a 4-byte entry count, then for the entry a 4-byte name length,
  // the name and an 8-byte size, with the data last. The size is passed separately from the body
  // so that the two can disagree.
  std::vector<uint8_t> out = Bytes("QMBNDL01");
  auto put = [&out](uint64_t value, int count) {
    // Lowest byte first: put(1, 4) writes 1, 0, 0, 0.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  put(1, 4);
  put(name.size(), 4);
  out.insert(out.end(), name.begin(), name.end());
  put(size, 8);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(BundleArchiveTest, EntriesRoundTripAndAreFoundByExactName) {
  Entries entries{{"Scripts/VALUE.json", Bytes("[1]")},
                  {"Sounds/BGM/Main.ogg", Bytes("ogg")},
                  {"Empty.txt", {}}};
  std::optional<BundleArchive> archive = BundleArchive::Parse(BundleArchive::Build(entries));
  ASSERT_TRUE(archive);
  // Names come back in byte order, whatever order they were listed in.
  EXPECT_EQ(archive->Names(),
            (std::vector<std::string>{"Empty.txt", "Scripts/VALUE.json", "Sounds/BGM/Main.ogg"}));
  for (const auto& [name, bytes] : entries) {
    auto entry = archive->Entry(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(std::vector<uint8_t>(entry->begin(), entry->end()), bytes);
  }
  // Neither a different case nor a missing extension may find an entry.
  EXPECT_FALSE(archive->Entry("scripts/value.json"));
  EXPECT_FALSE(archive->Entry("Scripts/VALUE"));
}

TEST(BundleArchiveTest, SameEntriesGiveSameBytes) {
  Entries first{{"b", Bytes("2")}, {"a", Bytes("1")}};
  Entries second;
  second["a"] = Bytes("1");
  second["b"] = Bytes("2");
  EXPECT_EQ(BundleArchive::Build(first), BundleArchive::Build(second));
  // An archive without entries is still a valid one.
  EXPECT_TRUE(BundleArchive::Parse(BundleArchive::Build({})));
}

TEST(BundleArchiveTest, MalformedArchivesAreRefused) {
  std::vector<uint8_t> good = BundleArchive::Build({{"a", Bytes("1")}, {"b", Bytes("2")}});
  std::vector<uint8_t> badMagic = good;
  badMagic[0] = 'X';
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> unsorted = good;  // swap the two one-letter names
  // Magic, count and name length take 8 + 4 + 4 bytes, so the first name is at 16. Its size fills
  // 17 to 24 and the next length 25 to 28, which puts the second name at 29.
  std::swap(unsorted[16], unsorted[29]);
  // Byte 20 lies inside the first entry's size field. Dropping the last byte leaves the index
  // whole but the second entry's data short. The size of 2^62 must be refused although only one
  // byte follows.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases{
      {"empty", {}},
      {"bad magic", badMagic},
      {"cut in the index", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"cut in the data", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"bytes after the data", trailing},
      {"names out of order", unsorted},
      {"size beyond the file", RawArchive("a", 1ull << 62, "x")},
      {"parent segment", RawArchive("../a", 1, "x")},
      {"absolute name", RawArchive("/a", 1, "x")},
      {"backslash", RawArchive("a\\b", 1, "x")},
      {"empty segment", RawArchive("a//b", 1, "x")},
      {"empty name", RawArchive("", 1, "x")},
  };
  // Positive controls: RawArchive with a plain name must pass, so the refusals below come from the
  // altered name or size and not from the handwritten layout.
  for (const std::vector<uint8_t>& bytes : {good, RawArchive("a/b.txt", 1, "x")}) {
    EXPECT_TRUE(BundleArchive::IsWellFormed(bytes));
    EXPECT_TRUE(BundleArchive::Parse(bytes));
  }
  for (const auto& [label, bytes] : cases) {
    EXPECT_FALSE(BundleArchive::IsWellFormed(bytes)) << label;
    EXPECT_FALSE(BundleArchive::Parse(bytes)) << label;
  }
}

TEST(BundleHashTest, IsTheSha256PrefixAndParsesOnlyThirtyTwoHexDigits) {
  // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223 b00361a3...
  EXPECT_EQ(engine::BundleHash::Of(Bytes("abc")).ToString(), "ba7816bf8f01cfea414140de5dae2223");
  // Upper case is accepted on input, while ToString writes lower case.
  auto parsed = engine::BundleHash::Parse("BA7816BF8F01CFEA414140DE5DAE2223");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, engine::BundleHash::Of(Bytes("abc")));
  // Beside wrong lengths of 31 and 33 digits, two inputs have the right length of 32 but hold a
  // character that is no hex digit: a leading g and a trailing space.
  for (std::string_view bad :
       {"", "ba7816bf8f01cfea414140de5dae222", "ba7816bf8f01cfea414140de5dae22230",
        "ga7816bf8f01cfea414140de5dae2223", "ba7816bf8f01cfea414140de5dae222 "}) {
    EXPECT_FALSE(engine::BundleHash::Parse(bad)) << bad;
  }
}

TEST(BundleNameTest, OnlyPlainNamesPass) {
  for (std::string_view good :
       {"scripts", "a7f4f3008b3211186a6322d31584952e", "screeneffect", "x.y"}) {
    EXPECT_TRUE(engine::IsPlainBundleName(good)) << good;
  }
  for (std::string_view bad : {"", ".", "..", "../x", "a/b", "/etc", "a\\b", "a\nb"}) {
    EXPECT_FALSE(engine::IsPlainBundleName(bad)) << bad;
  }
  // Each letter is allowed, so the length of 129 alone must cause the refusal.
  EXPECT_FALSE(engine::IsPlainBundleName(std::string(129, 'a')));
  // The explicit length keeps the zero byte in the view; without it the view would end at "a", a
  // plain name.
  EXPECT_FALSE(engine::IsPlainBundleName(std::string_view("a\0b", 3)));
}

}  // namespace
