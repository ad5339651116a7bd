// A server's answers, right and wrong, and what becomes of them. The shapes of answers are those of
// nominatim.org's documentation of "Reverse", format jsonv2.
#include "hosts/services/addresses/Nominatim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>

#include "HttpServer.h"
#include "hosts/loop/uv/EventLoop.h"
#include "hosts/services/UserLocale.h"
#include "hosts/services/addresses/StreetText.h"
#include "hosts/text/InputError.h"
#include "support/Folder.h"

namespace wayfell {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const auto kNone = std::nullopt;

// An answer of a server, with just what matters.
constexpr const char* kParis =
    R"({"licence":"Data © OpenStreetMap contributors","address":{"house_number":"10",)"
    R"("road":"Rue Daru","city":"Paris","state":"Île-de-France","country_code":"fr"}})";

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
    const auto address = answer.placemark ? answer.placemark->postalAddress : kNone;
    EXPECT_EQ(address, c.expected) << c.address;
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
  for (const char* country : {"US", "us", "GB", "FR", "NZ"}) {
    EXPECT_EQ(streetText("1", "A", country), "1 A") << country;
  }
  for (const char* country : {"DE", "at", "BR", "XX", "", "U", "S "}) {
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
      {"C.UTF-8", "de", ""},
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

  void make(double timeout = 10) {
    nominatim = std::make_unique<Nominatim>(
        loop, ServerUrl(server.url()), turns.path() / "turns", "de",
        [this](const std::string& warning) { warnings.push_back(warning); }, timeout);
  }
  void forgetTurns() { std::filesystem::remove(turns / "turns"); }
  /// Its answer, a street or "none", will be the next one in `streets`.
  void request(const std::optional<CLLocation>& location = CLLocation()) {
    nominatim->reverseGeocode(location, [this](const Places& places) {
      streets.push_back(places ? places->at(0).postalAddress->street.value_or("") : "none");
      if (const auto action = std::exchange(onAnswer, nullptr)) action();
    });
  }
  std::string ask() {
    const std::size_t count = streets.size() + 1;
    request();
    runUntilAnswers(count);
    return streets.back();
  }
  void runUntilAnswers(std::size_t count) {
    if (streets.size() < count) runUntil(loop, [&] { return streets.size() >= count; });
  }
  void wait(double seconds) {
    bool over = false;
    loop.scheduleTimer(seconds, false, [&] { over = true; });
    runUntil(loop, [&] { return over; });
  }

  EventLoop loop;
  Folder turns;
  HttpServer server{loop};
  std::vector<std::string> warnings;
  std::vector<std::string> streets;
  std::function<void()> onAnswer;  // performed once
  std::unique_ptr<Nominatim> nominatim;
};

TEST_F(NominatimTest, SaysWhoAsks) {
  server.reply = httpAnswer(kParis);
  make();
  EXPECT_EQ(nominatim->attribution(), "");
  EXPECT_EQ(ask(), "10 Rue Daru");
  EXPECT_EQ(nominatim->attribution(), "Data © OpenStreetMap contributors");
  EXPECT_THAT(server.requests,
              ElementsAre(AllOf(StartsWith("GET /reverse?format=jsonv2&lat=0.00000&lon=0.00000&"),
                                HasSubstr("\r\nUser-Agent: wayfell/"),
                                HasSubstr("\r\nAccept-Language: de\r\n"))));
  EXPECT_THAT(warnings, IsEmpty());
}

// What gzip makes of {"address":{"road":"Rue Daru","house_number":"10","country_code":"fr"}}.
TEST_F(NominatimTest, UnpacksAnswers) {
  constexpr unsigned char kPacked[] = {
      0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xab, 0x56, 0x4a, 0x4c, 0x49,
      0x29, 0x4a, 0x2d, 0x2e, 0x56, 0xb2, 0xaa, 0x56, 0x2a, 0xca, 0x4f, 0x4c, 0x51, 0xb2, 0x52,
      0x0a, 0x2a, 0x4d, 0x55, 0x70, 0x49, 0x2c, 0x2a, 0x55, 0xd2, 0x51, 0xca, 0xc8, 0x2f, 0x2d,
      0x4e, 0x8d, 0xcf, 0x2b, 0xcd, 0x4d, 0x4a, 0x2d, 0x02, 0xca, 0x18, 0x1a, 0x00, 0xc5, 0x92,
      0xf3, 0x4b, 0xf3, 0x4a, 0x8a, 0x2a, 0xe3, 0x93, 0xf3, 0x53, 0x52, 0x81, 0x62, 0x69, 0x45,
      0x4a, 0xb5, 0xb5, 0x00, 0x1d, 0x19, 0xd3, 0xbc, 0x47, 0x00, 0x00, 0x00};
  server.reply = httpAnswer(std::string(std::begin(kPacked), std::end(kPacked)), "200 OK",
                            "Content-Encoding: gzip\r\n");
  make();
  EXPECT_EQ(ask(), "10 Rue Daru");
}

TEST_F(NominatimTest, AnswersEachRequestOnceAndNoneWhenItIsGone) {
  server.reply = httpAnswer(kParis);
  make();
  request(std::nullopt);
  EXPECT_THAT(streets, ElementsAre("none"));
  // The second is asked from within an answer, and gone with the geocoder.
  onAnswer = [this] {
    onAnswer = [this] { nominatim.reset(); };
    request();
  };
  request();
  runUntilAnswers(3);
  wait(0.05);
  EXPECT_THAT(streets, ElementsAre("none", "10 Rue Daru", "10 Rue Daru"));
  make();
  request();
  nominatim.reset();
  wait(0.05);
  EXPECT_EQ(streets.size(), 3U);
}

TEST_F(NominatimTest, SaysWhyThereIsNoAddress) {
  struct Case {
    std::string reply;
    bool closes;
    std::string warning;
  };
  const std::string half = httpAnswer(kParis).substr(0, 100);
  const Case cases[] = {
      {"", false, "no answer in time"},
      {half, false, "no answer in time"},
      {half, true, "cut off"},
      {"", true, ": no answer;"},
      {"\x01\x02\x03 garbage\n\n", true, "not HTTP"},
      {httpAnswer("<html>"), true, "something else than an address"},
      {httpAnswer(std::string(300'000, '[')), true, "too long"},
      {"HTTP/1.1 200 OK\r\n\r\n" + std::string(300'000, '['), true, "too long"},
      {httpAnswer(kParis, "404 Not Found"), true, "status 404"},
      {httpAnswer(kParis, "302 Found", "Location: file:///etc/passwd\r\n"), true,
       "nobody has agreed to"},
      {httpAnswer(kParis, "301 Moved", "Location: http://127.0.0.1:1/x\r\n"), true,
       "sends on to http://127.0.0.1:1/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.substr(0, 50));
    server.reply = c.reply;
    server.closesAfterwards = c.closes;
    forgetTurns();
    make(c.closes ? 10 : 0.3);
    EXPECT_EQ(ask(), "none");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(c.warning)));
    warnings.clear();
  }
  // It has answered, and there is nothing.
  server.reply = httpAnswer(R"({"error":"Unable to geocode"})");
  make();
  EXPECT_EQ(ask(), "none");
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(NominatimTest, WarnsOnceUntilItWorksAgain) {
  make();
  for (const char* status : {"500 Oh", "500 Oh", "200 OK", "500 Oh"}) {
    server.reply = httpAnswer(kParis, status);
    ask();
  }
  EXPECT_THAT(streets, ElementsAre("none", "none", "10 Rue Daru", "none"));
  EXPECT_EQ(warnings.size(), 2U);
}

TEST_F(NominatimTest, AsksAtMostOnceASecond) {
  server.reply = httpAnswer(kParis);
  make();
  ask();
  const auto start = std::chrono::steady_clock::now();
  make();  // as another program of the user's
  request();
  request();  // in its place
  runUntilAnswers(3);
  EXPECT_THAT(streets, ElementsAre("10 Rue Daru", "none", "10 Rue Daru"));
  EXPECT_EQ(server.requests.size(), 2U);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800));
}

TEST_F(NominatimTest, LeavesAServerAloneThatWantsIt) {
  const std::string answers[] = {
      httpAnswer("", "429 Too Many Requests", "Retry-After: 3600\r\n"),
      httpAnswer("", "503 Oh", "Retry-After: Fri, 31 Dec 2100 23:59:59 GMT\r\n"),
      httpAnswer("", "429 Too Many Requests"),
  };
  for (const std::string& answer : answers) {
    server.reply = answer;
    server.requests.clear();
    warnings.clear();
    make();
    EXPECT_EQ(ask(), "none");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("status")));
    make();  // as another program of the user's
    EXPECT_EQ(ask(), "none");
    EXPECT_EQ(server.requests.size(), 1U);
    EXPECT_THAT(warnings, ElementsAre(_, HasSubstr("left alone")));
    forgetTurns();
  }
}

}  // namespace
}  // namespace wayfell
