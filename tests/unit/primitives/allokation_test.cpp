// The presence test and the value reads are the hot path of every check run: they must
// not allocate. The global allocation functions of this test program count while armed.
#include "PrimitivUmgebung.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Off by default, so allocations of the test framework and of the fixtures are not counted;
// zaehle() arms it around a single call.
std::atomic<bool> zaehlen{false};
std::atomic<long> allokationen{0};
}  // namespace

// A request for zero bytes still has to yield a usable pointer, hence malloc(1). The replacement
// must throw on failure, because callers of this form do not test for null.
void* operator new(std::size_t n) {
    if (zaehlen.load(std::memory_order_relaxed)) allokationen.fetch_add(1);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once, there.
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace pruvo {
namespace test {
namespace {

class Allokation : public PrimitivTest {
protected:
    Allokation() {
        // Recording builds address strings and grows vectors inside the host calls, which would be
        // counted as allocations of the primitives.
        fall.protokollieren = false;
        fuelle("6000101", "12345678,90");
        fuelle("6000102", "");
        fuelle("6007020", "1,25", 99, 2);
    }
    template <class F>
    long zaehle(F f) {
        allokationen = 0;
        zaehlen = true;
        f();
        zaehlen = false;
        return allokationen.load();
    }
    // Keys, rows, forms and the list are built before counting starts, so no conversion from a
    // literal falls inside a counted lambda.
    std::string const feld1 = "6000101", feld2 = "6000102", feld3 = "6000103";
    std::string const spalte = "6007020";
    std::string const zeile1 = "01", zeile99 = "99", form1 = "00001", form2 = "00002";
    std::string const jahr = "2008";
    FeldListe const liste{"6000103", "6000102", "6000101"};
};

TEST_F(Allokation, PresenceAndValueReadsAllocateNothing) {
    bool b = false;
    double d = 0.0;
    EXPECT_EQ(zaehle([&] {
                  b = isWertVorhanden(feld1, zeile1, form1);
                  // The call stands left of ||, so it runs although b is already true.
                  b = isWertVorhanden(feld3, zeile1, form1) || b;
                  b = isVorhanden(&satz, jahr, spalte, zeile99, form2) && b;
              }),
              0);
    EXPECT_TRUE(b);
    EXPECT_EQ(zaehle([&] {
                  d = getWertDouble(&satz, jahr, feld1, zeile1, form1);
                  d += getWertDouble(&satz, jahr, feld2, zeile1, form1);
                  d += getWertDouble(&satz, jahr, feld3, zeile1, form1);
                  d += getWertDouble(&satz, jahr, spalte, zeile99, form2);
              }),
              0);
    // The empty and the absent field add 0: 12345678.90 + 0 + 0 + 1.25.
    EXPECT_EQ(d, 12345678.90 + 1.25);
    EXPECT_EQ(zaehle([&] {
                  b = einerVorhanden(liste, &satz, jahr, zeile1, form1, 1);
                  b = alleVorhanden(liste, &satz, jahr, zeile1, form1, 1) || b;
                  d = summe(liste, zeile1, &satz, jahr, form1);
              }),
              0);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, 12345678.90);
}

TEST_F(Allokation, TheCounterSeesACopiedText) {
    // Counter-check: without it, a counter that never counted would pass the zero expectations
    // too.
    fuelle("6000104", "a value text longer than any small-string buffer");
    std::string kopie;
    EXPECT_GT(zaehle([&] { kopie = getWertText(&satz, jahr, "6000104", zeile1, form1); }), 0);
}

}  // namespace
}  // namespace test
}  // namespace pruvo
