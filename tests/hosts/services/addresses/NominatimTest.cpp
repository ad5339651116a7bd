// A server's answers, right and wrong, and what becomes of them. The shapes of answers are those of
// nominatim.org's documentation of "Reverse", format jsonv2.
#include "hosts/services/addresses/Nominatim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "LoopbackServer.h"
#include "hosts/loop/uv/EventLoop.h"
#include "hosts/services/addresses/AcceptLanguage.h"
#include "hosts/services/addresses/NominatimAnswer.h"
#include "hosts/services/addresses/StreetText.h"
#include "hosts/text/InputError.h"

namespace wayfell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const auto kNone = std::nullopt;

TEST(NominatimAnswerTest, MapsAddresses) {
  struct Case {
    const char* address;
    std::optional<CNPostalAddress> expected;
  };
  const Case cases[] = {
      {R"({"house_number":"12","road":"Elm St","city":"Ames","state":"Iowa","country_code":"us"})",
       {{"12 Elm St", "Ames", "Iowa"}}},
      {R"({"house_number":"3","road":"Am Platz","town":"Ulm","state":"BW","country_code":"de"})",
       {{"Am Platz 3", "Ulm", "BW"}}},
      {R"({"house_number":"3","road":"Unter","village":"Au"})", {{"Unter 3", "Au", kNone}}},
      {R"({"amenity":"Cafe","pedestrian":"Zeil","city":"F","suburb":"S"})", {{"Zeil", "F", kNone}}},
      {R"({"path":"Steig","hamlet":"Hof","municipality":"Markt","county":"Kreis"})",
       {{"Steig", "Markt", "Kreis"}}},
      {R"({"road":"","footway":"Weg","hamlet":"Hof","region":"R","county":"C"})",
       {{"Weg", "Hof", "R"}}},
      {R"({"house_number":"7","hamlet":"Hof"})", {{"7", "Hof", kNone}}},
      {R"({"road":" a\nb ","city":5,"town":"T"})", {{"a b", "T", kNone}}},
      {R"({"country":"France","country_code":"fr"})", kNone},
      {R"({})", kNone},
  };
  for (const Case& c : cases) {
    const auto answer = readNominatimAnswer(std::string(R"({"address":)") + c.address + "}");
    EXPECT_EQ(answer.placemark.has_value(), c.expected.has_value()) << c.address;
    if (!answer.placemark) continue;
    EXPECT_EQ(answer.placemark->postalAddress, c.expected) << c.address;
  }
  EXPECT_FALSE(readNominatimAnswer(R"({"error":"Unable to geocode"})").placemark);
  EXPECT_EQ(readNominatimAnswer(kParis).licence, "Data © OpenStreetMap contributors");
}

TEST(NominatimAnswerTest, RefusesWhatIsNone) {
  for (const char* text : {"", "<html>", "[]", "{}", "null", R"({"address":"x"})",
                           "{\"a\":\"\xff\"}", R"({"address":{"road":)"}) {
    EXPECT_THROW(readNominatimAnswer(text), InputError) << text;
  }
  const std::string longRoad = R"({"address":{"road":")" + std::string(1000, 'a') + "\"}}";
  EXPECT_THROW(readNominatimAnswer(longRoad), InputError);
}

// National formats as the Universal Postal Union publishes them.
TEST(StreetTextTest, FollowsTheCountry) {
  for (const char* country : {"US", "us", "GB", "FR", "CA", "AU", "IE", "NZ"}) {
    EXPECT_EQ(streetText("1", "A", country), "1 A") << country;
  }
  for (const char* country :
       {"DE", "at", "CH", "IT", "ES", "NL", "PL", "SE", "BR", "", "U", "S "}) {
    EXPECT_EQ(streetText("1", "A", country), "A 1") << country;
  }
}

// Locales as gettext's manual has them, headers as RFC 9110.
TEST(AcceptLanguageTest, FollowsTheLocale) {
  struct Case {
    const char* locale;
    const char* languages;
    const char* header;
  };
  const Case cases[] = {
      {"de_AT.UTF-8", "", "de-AT,de;q=0.9"},
      {"fr", "", "fr"},
      {"ca_ES@valencia", "", "ca-ES,ca;q=0.9"},
      {"de_DE.UTF-8", "de_AT:en:", "de-AT,de;q=0.9,en;q=0.8,de-DE;q=0.7"},
      {"C", "de", ""},
      {"C.UTF-8", "de", ""},
      {"POSIX", "", ""},
      {"", "de", ""},
      {"de\r\nX: y", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(acceptLanguage({c.locale, c.languages}), c.header) << c.locale;
}

TEST(ServerUrlTest, Asks) {
  const char* const query = "format=jsonv2&lat=48.12346&lon=-0.50000&zoom=18&addressdetails=1";
  const CLLocationCoordinate2D position = {48.123456, -0.5};
  EXPECT_EQ(ServerUrl("https://example.org").requestFor(position),
            std::string("https://example.org/reverse?") + query);
  const ServerUrl own("http://me:secret@localhost:8080/geo/?key=1#x");
  EXPECT_EQ(own.requestFor(position),
            std::string("http://me:secret@localhost:8080/geo/reverse?key=1&") + query);
  EXPECT_EQ(own.shown(), "http://localhost:8080/geo");
  EXPECT_TRUE(own.isPlain());
  for (const char* text : {"", "example.org", "ftp://example.org", "file:///etc/passwd", "https://",
                           "http://a b/", "javascript:1"}) {
    EXPECT_THROW(ServerUrl{text}, std::invalid_argument) << text;
  }
}

class NominatimTest : public testing::Test {
 protected:
  using Places = std::optional<std::vector<CLPlacemark>>;

  Nominatim make(double timeout) {
    return {loop, ServerUrl(server.url()), "de",
            [this](const std::string& w) { warnings.push_back(w); }, timeout};
  }
  /// The street, or "none".
  std::string ask(Nominatim& nominatim) {
    std::string street;
    bool waiting = false;
    CLLocation location;
    nominatim.reverseGeocode(location, [&](const Places& places) {
      street = places ? places->front().postalAddress->street.value_or("") : "none";
      if (waiting) loop.stop();
    });
    waiting = street.empty();
    if (waiting) loop.run();
    return street;
  }

  EventLoop loop;
  LoopbackServer server{loop};
  std::vector<std::string> warnings;
};

TEST_F(NominatimTest, SaysWhoAsks) {
  server.reply = LoopbackServer::ok(kParis);
  Nominatim nominatim = make(10);
  EXPECT_EQ(nominatim.attribution(), "");
  EXPECT_EQ(ask(nominatim), "10 Rue Daru");
  EXPECT_EQ(nominatim.attribution(), "Data © OpenStreetMap contributors");
  ASSERT_EQ(server.requests.size(), 1U);
  EXPECT_THAT(server.requests[0],
              StartsWith("GET /reverse?format=jsonv2&lat=0.00000&lon=0.00000&"));
  EXPECT_THAT(server.requests[0], HasSubstr("\r\nUser-Agent: wayfell/"));
  EXPECT_THAT(server.requests[0], HasSubstr("\r\nAccept-Language: de\r\n"));
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(NominatimTest, KeepsTheLoopGoing) {
  struct Case {
    const char* what;
    std::string reply;
    std::size_t piece;
    bool closes;
    std::string street;
    std::string warning;
  };
  const std::string ok = LoopbackServer::ok(kParis);
  const Case cases[] = {
      {"slowly", ok, ok.size() / 10, true, "10 Rue Daru", ""},
      {"never", "", 0, false, "none", "no answer in time"},
      {"half, and then nothing", ok.substr(0, ok.size() / 2), 0, false, "none",
       "no answer in time"},
      {"half, and then closed", ok.substr(0, ok.size() / 2), 0, true, "none", "cut off"},
      {"nothing, closed", "", 0, true, "none", ": no answer;"},
      {"no HTTP", "\x01\x02\x03 garbage\n\n", 0, true, "none", "not HTTP"},
      {"no JSON", LoopbackServer::ok("<html>"), 0, true, "none", "something else than an address"},
      {"10 MB", LoopbackServer::ok(std::string(10000000, '[')), 0, true, "none", "too long"},
      {"10 MB, whose length is not told", "HTTP/1.1 200 OK\r\n\r\n" + std::string(10000000, '['), 0,
       true, "none", "too long"},
      {"404", LoopbackServer::answer("404 Not Found", kParis), 0, true, "none", "status 404"},
      {"elsewhere", LoopbackServer::answer("302 Found", kParis, "Location: file:///etc/passwd\r\n"),
       0, true, "none", "nobody has agreed to"},
      {"to another server",
       LoopbackServer::answer("301 Moved", kParis, "Location: http://127.0.0.1:1/x\r\n"), 0, true,
       "none", "sends on to http://127.0.0.1:1/x"},
      {"an error of the server's", LoopbackServer::ok(R"({"error":"Unable to geocode"})"), 0, true,
       "none", "no warning"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.reply = c.reply;
    server.piece = c.piece;
    server.closesAfterwards = c.closes;
    warnings.clear();
    int ticks = 0;
    const auto tick = loop.scheduleTimer(0.02, true, [&] { ++ticks; });
    {
      const bool answers = c.street != "none" || c.closes;
      Nominatim nominatim = make(answers ? 10 : 0.3);
      EXPECT_EQ(ask(nominatim), c.street);
    }
    loop.cancelTimer(tick);
    // Ten pieces at 10 ms each, and 0.3 s until it gives up: 5 and 15 ticks. Some may fall
    // together.
    const int least = c.piece > 0 || !c.closes ? 3 : 0;
    EXPECT_GE(ticks, least);
    if (c.street != "none" || std::string(c.warning) == "no warning") {
      EXPECT_THAT(warnings, IsEmpty());
    } else {
      EXPECT_THAT(warnings, ElementsAre(HasSubstr(c.warning)));
    }
  }
}

TEST_F(NominatimTest, WarnsOnceUntilItWorksAgain) {
  Nominatim nominatim = make(10);
  std::vector<std::string> streets;
  for (const char* status : {"500 Oh", "500 Oh", "200 OK", "500 Oh"}) {
    server.reply = LoopbackServer::answer(status, kParis);
    streets.push_back(ask(nominatim));
  }
  EXPECT_THAT(streets, ElementsAre("none", "none", "10 Rue Daru", "none"));
  EXPECT_EQ(warnings.size(), 2U);
}

TEST_F(NominatimTest, AsksAtMostOnceASecond) {
  server.reply = LoopbackServer::ok(kParis);
  Nominatim nominatim = make(10);
  EXPECT_EQ(ask(nominatim), "10 Rue Daru");
  const auto start = std::chrono::steady_clock::now();
  std::string replaced;
  nominatim.reverseGeocode(CLLocation(),
                           [&](const Places& places) { replaced = places ? "found" : "none"; });
  EXPECT_EQ(ask(nominatim), "10 Rue Daru");
  EXPECT_EQ(replaced, "none");
  EXPECT_EQ(server.requests.size(), 2U);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800));
}

TEST_F(NominatimTest, LeavesAServerAloneThatWantsIt) {
  struct Case {
    const char* status;
    const char* headers;
  };
  const Case cases[] = {
      {"429 Too Many Requests", "Retry-After: 3600\r\n"},
      {"503 Service Unavailable", "Retry-After: Fri, 31 Dec 2100 23:59:59 GMT\r\n"},
      {"429 Too Many Requests", ""},
  };
  for (const Case& c : cases) {
    server.reply = LoopbackServer::answer(c.status, "", c.headers);
    server.requests.clear();
    warnings.clear();
    Nominatim nominatim = make(10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ask(nominatim), "none");
    EXPECT_EQ(server.requests.size(), 1U);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("status")));
  }
}

TEST_F(NominatimTest, AsksAgainAfterwards) {
  server.reply = LoopbackServer::answer("503 Oh", "", "Retry-After: 1\r\n");
  Nominatim nominatim = make(10);
  EXPECT_EQ(ask(nominatim), "none");
  EXPECT_EQ(ask(nominatim), "none");
  server.reply = LoopbackServer::ok(kParis);
  loop.scheduleTimer(1.1, false, [this] { loop.stop(); });  // the server's second
  loop.run();
  EXPECT_EQ(ask(nominatim), "10 Rue Daru");
}

}  // namespace
}  // namespace wayfell
