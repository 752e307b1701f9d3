// Entities and keys of the master data: the text hash, the key hashes and their caches,
// equality, printing and the text key of a form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "masterdata/Feld.h"
#include "masterdata/Formular.h"
#include "vemo/common.h"

namespace {

std::uint32_t textHash(std::string const& t) {
    return static_cast<std::uint32_t>(vemo::common::hash<std::string>()(t));
}

}  // namespace

TEST(TextHash, KnownValues) {
    struct Case {
        std::string text;
        std::uint32_t hash;
    } const cases[] = {
        // clang-format off
        {"", 0u},
        {"abc", 4216411921u},
        {"#", 2654435804u},
        {std::string(1, '\xfc'), 2654435765u},  // the byte counts as -4, not as 252
    };
    // clang-format on
    for (Case const& c : cases) EXPECT_EQ(c.hash, textHash(c.text)) << c.text;
    EXPECT_EQ(textHash("abc"), pruvo::StringKey()("abc"));
    EXPECT_EQ(42u, vemo::common::hash<int>()(42));
}

TEST(FeldJahrKey, HashesItsTextFormAndCachesIt) {
    pruvo::FeldJahrKey leer;
    EXPECT_FALSE(leer.hashCodeSet);
    EXPECT_EQ(0u, leer.hashCode_);
    EXPECT_EQ(2654435804u, leer.hashCode());  // the text "#"
    EXPECT_TRUE(leer.hashCodeSet);

    pruvo::FeldJahrKey const key("2009", "6000101");
    EXPECT_EQ(textHash("2009#6000101"), key.hashCode());
    EXPECT_TRUE(key.hashCodeSet);  // cached also on a constant key
    pruvo::FeldJahrKey const kopie(key);
    EXPECT_TRUE(kopie.hashCodeSet);
    EXPECT_EQ(key.hashCode_, kopie.hashCode_);

    // As a hash object it hashes the key it is given and fills that key's cache.
    pruvo::FeldJahrKey hasher;
    pruvo::FeldJahrKey frisch("2005", "0100070");
    EXPECT_EQ(textHash("2005#0100070"), hasher(frisch));
    EXPECT_TRUE(frisch.hashCodeSet);
    EXPECT_FALSE(hasher.hashCodeSet);
}

TEST(FeldJahrKey, EqualityIgnoresTheCache) {
    pruvo::FeldJahrKey a("2008", "6000101");
    pruvo::FeldJahrKey b("2008", "6000101");
    a.hashCode();
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == pruvo::FeldJahrKey("2009", "6000101"));
    EXPECT_FALSE(a == pruvo::FeldJahrKey("2008", "6000101 "));
}

TEST(FeldJahrKey, PrintedForm) {
    pruvo::FeldJahrKey key("2005", "6000101");
    std::ostringstream aus;
    aus << key;
    EXPECT_EQ("FeldJahrKey:={Jahr=2005, Feldkennung=6000101, hashCodeSet=false, hashCode=" +
                  std::to_string(textHash("2005#6000101")) + "}\n",
              aus.str());
    std::ostringstream zweites;
    zweites << key;
    EXPECT_NE(std::string::npos, zweites.str().find("hashCodeSet=true"));
    zweites << true;
    EXPECT_NE(std::string::npos, zweites.str().find("}\ntrue"));
}

TEST(FormularKey, HashIsSortIdTimesTenThousandPlusYear) {
    pruvo::FormularKey k(2005, 77001);
    EXPECT_FALSE(k.hashCodeSet);
    EXPECT_EQ(770012005u, k.hashCode());
    EXPECT_TRUE(k.hashCodeSet);
    EXPECT_EQ(4709u, pruvo::FormularKey(2005, 429497).hashCode());  // wraps modulo 2^32
    EXPECT_EQ(770022010u, pruvo::FormularKey(2010, 77002).hashCode());
    pruvo::FormularKey hasher;
    pruvo::FormularKey frisch(2008, 77002);
    EXPECT_EQ(770022008u, hasher(frisch));
    EXPECT_TRUE(frisch.hashCodeSet);
    EXPECT_TRUE(k == pruvo::FormularKey(2005, 77001));
    EXPECT_FALSE(k == pruvo::FormularKey(2006, 77001));
    EXPECT_FALSE(k == pruvo::FormularKey(2005, 77002));
}

TEST(FormularKey, PrintedForm) {
    pruvo::FormularKey key(2005, 77001);
    std::ostringstream aus;
    aus << key;
    EXPECT_EQ("FormularKey:={Jahr=2005, sortId=77001, hashCodeSet=false, hashCode=770012005}\n",
              aus.str());
    std::ostringstream zweites;
    zweites << key;
    EXPECT_EQ("FormularKey:={Jahr=2005, sortId=77001, hashCodeSet=true, hashCode=770012005}\n",
              zweites.str());
    EXPECT_TRUE(zweites.flags() & std::ios_base::boolalpha);
}

TEST(Formular, ComparesSortIdsOnly) {
    pruvo::Formular a(2005, 77002);
    pruvo::Formular b(2010, 77002);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    pruvo::Formular gross(2005, 4000000000u);  // unsigned comparison
    EXPECT_TRUE(gross > a);
    EXPECT_TRUE(a < gross);
}

TEST(Formular, TextKeyAndEmptyMark) {
    pruvo::Formular f(2008, 77002);
    f.vordruckName = "EUER";
    EXPECT_EQ("2008#EUER", f.getStringKey());
    EXPECT_FALSE(f.leer);
    pruvo::Formular leer;
    EXPECT_EQ("0#", leer.getStringKey());
    EXPECT_TRUE(leer.leer);
    EXPECT_EQ(0, leer.nummer);
    pruvo::Formular kopie(leer);
    EXPECT_TRUE(kopie.leer);
    pruvo::FormularKey k = f.getFormularKey();
    EXPECT_EQ(2008, k.jahr);
    EXPECT_EQ(77002u, k.sortId);
    EXPECT_FALSE(k.hashCodeSet);
}

TEST(Feld, EmptyMarkAndKey) {
    pruvo::Feld leer;
    EXPECT_TRUE(leer.leer);
    EXPECT_EQ(0, leer.nummer);
    pruvo::Feld f("2005", "6000101");
    EXPECT_FALSE(f.leer);
    pruvo::Feld kopie(f);
    EXPECT_FALSE(kopie.leer);
    pruvo::FeldJahrKey k = f.getFeldJahrKey();
    EXPECT_EQ("2005", k.jahr);
    EXPECT_EQ("6000101", k.feldkennung);
    EXPECT_FALSE(k.hashCodeSet);
}
