#include "Core/Helpers/DateTimeHelper.h"
#include "Core/Helpers/EncryptionHelper.h"
#include "Core/Helpers/StorageHelper.h"
#include "Core/Helpers/SystemExtensions.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/RuntimeTest.h"

#include <filesystem>

namespace Fablekit {
namespace {

using namespace testing;

TEST(SystemExtensions, ShortensLargeNumbers) {
    for (const auto& [number, digits, text] : std::vector<std::tuple<double, int, const char*>>{{0, 1, "0"},
                                                                                                {-50000, 1, "-50000"},
                                                                                                {9999, 1, "9999"},
                                                                                                {10000, 1, "10K"},
                                                                                                {123456, 1, "123.5K"},
                                                                                                {999960, 1, "1000K"},
                                                                                                {1250000, 1, "1.2M"},
                                                                                                {1e10, 1, "10000M"},
                                                                                                {12345, 2, "12.34K"},
                                                                                                {12345, 16, "MAX"}})
        EXPECT_EQ(SystemExtensions::ToDecimalDisplay(number, digits), text);
}

TEST(DateTimeHelper, WritesCountdowns) {
    const TimeSpan overADay = TimeSpan::FromSeconds(26 * 3600 + 303);
    const TimeSpan overdue = TimeSpan::FromSeconds(-3903);
    EXPECT_EQ(DateTimeHelper::ToStringHH_MM_SS(overADay), "2:05:03");
    EXPECT_EQ(DateTimeHelper::ToStringMM_SS(overADay), "05:03");
    EXPECT_EQ(DateTimeHelper::ToStringFullTime(overADay), "26:05:03");
    EXPECT_EQ(DateTimeHelper::ToStringHH_MM_SS(overdue), "-1:-5:-3");
    EXPECT_EQ(DateTimeHelper::ToStringFullTime(overdue), "-1:05:03");
    EXPECT_EQ(DateTimeHelper::FromUnixTimeStampToDateTime(1714568865).ToSortableString(), "2024-05-01T13:07:45");
}

TEST(EncryptionHelper, AgreesWithOpenSslAndLeavesThePadding) {
    // openssl enc -aes-256-cbc -K <the hex digits of md5(salt), as bytes> -iv <iv> | base64 -w0 | base64 -w0
    const std::string cipherText = "KzZKQXpTaVQreEwrMU85MjNGa1ZzZz09";
    EncryptionHelper::Configure("fablekit-11", "RmFibGVraXQgdmVjdG9yIQ==");
    EXPECT_EQ(EncryptionHelper::Encrypt(R"([{"type":3}])"), cipherText);
    EXPECT_EQ(EncryptionHelper::Decrypt(cipherText), "[{\"type\":3}]\4\4\4\4");
    for (const char* bad : {"not base64!", "UVVKRA=="})
        EXPECT_THROW(EncryptionHelper::Decrypt(bad), FormatError);
}

TEST(StorageHelper, CreatesFoldersAndAnswersFailuresQuietly) {
    const TempFolder temp;
    EXPECT_EQ(StorageHelper::ReadTextFile(temp / "a/none"), std::nullopt);
    EXPECT_TRUE(StorageHelper::WriteFile(temp / "b/c/file", "\xEF\xBB\xBFтекст"));
    EXPECT_EQ(StorageHelper::ReadTextFile(temp / "b/c/file"), "текст");
    EXPECT_FALSE(StorageHelper::WriteTextFile(temp / "b/c/file/under", ""));
}

using Logger = RuntimeTest;

TEST_F(Logger, WritesOnlyRequestsUntilItIsEnabled) {
    VemraLogger::LogError("hidden");
    EXPECT_FALSE(Files::FolderExists(temp / "data/logs"));
    VemraLogger::LogRequest("request");
    VemraLogger::EnabledLogs = true;
    VemraLogger::LogError("oops", std::runtime_error("detail"));
    const std::string name = Files::List(temp / "data/logs").at(0);
    const std::string time = "\n[0-9:]{8}(\\.[0-9]{7})? ";
    EXPECT_THAT(name, MatchesRegex("books_[0-9_]{10}T[0-9_]{8}\\.log"));
    EXPECT_THAT(Files::Read(temp / ("data/logs/" + name)),
                MatchesRegex(time + "request" + time + "\\[ERROR\\] oops" + time + "oops"));
    EXPECT_TRUE(Logged("detail"));
}

TEST_F(Logger, KeepsAHeadOfEachRequestWithoutTheIdentityAndTheLogsOfTheLastLaunches) {
    Files::CreateFolder(temp / "data/logs");
    for (int day = 1; day <= 7; ++day)
        Files::Write(temp / Format("data/logs/books_2024_05_0{0}T13_07_45.log", day), "old");
    Files::Write(temp / "data/logs/notes.txt", "kept");

    const std::string start =
        R"(Request: http://server/api/user/social-auth, code: 200 data: {"player": {"user_id": 77, )"
        R"("device_id" : "device-\"secret\"", "user_devices ": ["secret]", "x"], "name": "Åsa)";
    const std::string cutShort = R"(", "user_id": "user-secret)";
    const std::string pad(4096 - Strings::Length(start) - Strings::Length(cutShort) + 4, 'x');
    const std::string line = start + pad + cutShort + std::string(3 << 20, 'y') + "\"}}";
    VemraLogger::LogRequest(line);

    std::vector<std::string> files = Files::List(temp / "data/logs");
    std::ranges::sort(files);
    EXPECT_THAT(files, ElementsAre("books_2024_05_04T13_07_45.log", "books_2024_05_05T13_07_45.log",
                                   "books_2024_05_06T13_07_45.log", "books_2024_05_07T13_07_45.log",
                                   StartsWith("books_20"), "notes.txt"));
    const std::string logged = Files::Read(temp / ("data/logs/" + files[4]));
    EXPECT_LT(logged.size(), 5000);
    EXPECT_THAT(
        logged,
        HasSubstr(R"({"player": {"user_id": "***", "device_id" : "***", "user_devices ": "***", "name": "Åsa)"));
    EXPECT_THAT(logged, EndsWith(Format(R"("user_id": "***"… [{0} characters in all])", Strings::Length(line))));
    for (const std::string& log : {logged, Files::Read(temp / "data/runtime.log")})
        EXPECT_THAT(log, Not(HasSubstr("secret")));
}

// Only the request logs that the logger named are its to remove: the reader may have put files or links of theirs
// under names that share its prefix and ending, or made the folder a link to one of their own.
TEST_F(Logger, RemovesOnlyTheRequestLogsThatItNamed) {
    Files::CreateFolder(temp / "reader");
    Files::CreateFolder(temp / "data");
    std::filesystem::create_symlink(temp / "reader", temp / "data/logs");
    Files::Write(temp / "outside.txt", "the reader's");
    std::filesystem::create_symlink(temp / "outside.txt", temp / "reader/books_2024_05_00T13_07_45.log");
    Files::CreateFolder(temp / "reader/books_2024_05_00T13_07_46.log");
    for (const char* name : {"books_1999.log", "books_2024_05_0xT13_07_45.log", "books_old_T.log"})
        Files::Write(temp / ("reader/" + std::string(name)), "the reader's");
    for (int day = 1; day <= 5; ++day)
        Files::Write(temp / Format("reader/books_2024_05_0{0}T13_07_45.log", day), "old");

    VemraLogger::LogRequest("request");

    std::vector<std::string> files = Files::List(temp / "reader");
    std::ranges::sort(files);
    EXPECT_THAT(files, ElementsAre("books_1999.log", "books_2024_05_00T13_07_45.log", "books_2024_05_00T13_07_46.log",
                                   "books_2024_05_02T13_07_45.log", "books_2024_05_03T13_07_45.log",
                                   "books_2024_05_04T13_07_45.log", "books_2024_05_05T13_07_45.log",
                                   "books_2024_05_0xT13_07_45.log", StartsWith("books_20"), "books_old_T.log"));
    EXPECT_EQ(Files::Read(temp / "outside.txt"), "the reader's");
}

TEST_F(Logger, WritesEachTextOnALineOfItsOwnWithItsControlsEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"bundle\nerror: forged", "bundle\\nerror: forged"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[2Jcleared\x7f\x01", "\\x1b[2Jcleared\\x7f\\x01"},
        {"next\u0085line\u2028or\u2029paragraph", "next\\u0085line\\u2028or\\u2029paragraph"},
        {"Åsa, ёжик 🦔 \\n", "Åsa, ёжик 🦔 \\n"},
    };
    const auto linesOf = [](const std::string& log) { return std::ranges::count(log, '\n'); };
    const auto earlier = linesOf(Files::Read(temp / "data/runtime.log"));
    for (const auto& [text, written] : cases) {
        VemraLogger::LogRequest(text);
        Log::Error(text);
    }
    const std::string requests = Files::Read(temp / ("data/logs/" + Files::List(temp / "data/logs").at(0)));
    const std::string runtime = Files::Read(temp / "data/runtime.log");
    for (const auto& [text, written] : cases) {
        EXPECT_THAT(requests + "\n", HasSubstr(" " + written + "\n")) << written;
        EXPECT_THAT(runtime, HasSubstr("warning: " + written + "\nerror: " + written + "\n")) << written;
    }
    // A line of each, and the empty one that the request log begins with.
    EXPECT_EQ(linesOf(requests), std::ssize(cases));
    EXPECT_EQ(linesOf(runtime), earlier + 2 * std::ssize(cases));
}

TEST_F(Logger, MasksTheIdentityWithBlanksAroundItsKeysAndNoOtherKey) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"user_devices": ["a"]})", R"({"user_devices": "***"})"},
        {R"({"user_devices ": ["a"]})", R"({"user_devices ": "***"})"},
        {R"({"  user_id " : 7})", R"({"  user_id " : "***"})"},
        {R"({"device_id  ":"d"})", R"({"device_id  ":"***"})"},
        {R"({"facebook_user_id": 7, "user_ids": 8, "my user_id": 9, "user_id_x": 1})",
         R"({"facebook_user_id": 7, "user_ids": 8, "my user_id": 9, "user_id_x": 1})"},
        {R"({"name": "user_id", "id": 3})", R"({"name": "user_id", "id": 3})"},
    };
    VemraLogger::EnabledLogs = true;
    for (const auto& [line, masked] : cases) {
        VemraLogger::LogRequest(line);
        EXPECT_THAT(Files::Read(temp / "data/runtime.log"), EndsWith("warning: " + masked + "\n")) << line;
        VemraLogger::LogError(line);
        EXPECT_THAT(Files::Read(temp / "data/runtime.log"), EndsWith("error: " + masked + "\n")) << line;
        VemraLogger::Log(line);
        EXPECT_THAT(Files::Read(temp / "data/runtime.log"), EndsWith("info: " + masked + "\n")) << line;
    }
    VemraLogger::EnabledLogs = false;
    const std::string requests = Files::Read(temp / ("data/logs/" + Files::List(temp / "data/logs").at(0)));
    for (const char* secret : {R"(["a"])", R"(" : 7)", R"("d")"})
        EXPECT_THAT(requests, Not(HasSubstr(secret)));
}

TEST_F(Logger, HoldsTheRuntimeLogToItsCapWhateverALinesLength) {
    Log::Info(std::string(6 << 20, 'a'));
    Log::Info(std::string(6 << 20, 'b'));
    Log::Info("и ещё");
    EXPECT_LE(Files::Size(temp / "data/runtime.log"), 8 << 20);
}

} // namespace
} // namespace Fablekit
