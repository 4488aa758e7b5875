/*
 * Starts one task per entry of the three lists and keeps each beside its source name in one table.
 * It then waits for whichever task finishes next: a time cancels the rest through the token they
 * share and is returned, while an empty result drops that entry and the wait begins again. With no
 * entries at all the answer is none at once.
 */
#include "shell/clock/sources/InternetTimeHelper.h"

#include <fmt/format.h>

#include "engine/async/Cancellation.h"
#include "engine/async/WhenAny.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/sources/HttpsRealLiftTimeChecker.h"
#include "shell/clock/sources/HttpsTimeHelper.h"
#include "shell/clock/sources/NtpDateTimeChecker.h"

namespace JX::Shell {

using engine::DateTime;
using QV::Brel::Core::GameLogger;

engine::Task<std::optional<DateTime>> InternetTimeHelper::GetFirstNetworkUtcTimeAsync(
    std::vector<std::string> ntpServers, std::vector<std::string> httpServers, std::vector<std::string> webHttpsUrls) {
    engine::CancellationSource cancellation;
    struct Entry {
        engine::Task<std::optional<DateTime>> task;
        std::string source;
    };
    std::vector<Entry> table;
    for (const std::string& host : ntpServers)
        table.push_back({NtpDateTimeChecker::GetNetworkUtcTimeAsync(host, cancellation.Token()), host});
    for (const std::string& url : httpServers)
        table.push_back({HttpsTimeHelper::GetUtcTimeAsync(url, cancellation.Token()), url});
    for (const std::string& url : webHttpsUrls)
        table.push_back({HttpsRealLiftTimeChecker::GetNetworkUtcTimeAsync(url, cancellation.Token()), url});

    while (!table.empty()) {
        // Rebuilt on each round so that the index from WhenAny is also the position in the table,
        // which shifts after an erase.
        std::vector<engine::Task<std::optional<DateTime>>> tasks;
        for (const Entry& entry : table)
            tasks.push_back(entry.task);
        // Sources that finished together go in the order they were entered.
        const auto index = static_cast<std::size_t>(co_await engine::WhenAny(tasks));
        const Entry entry = table[index];
        std::optional<DateTime> time = entry.task.Result();
        if (time) {
            cancellation.Cancel();
            GameLogger::Log(ClassName, "Got UtcTime FROM: " + entry.source);
            co_return time;
        }
        GameLogger::LogError(ClassName, "NTP server failed: " + entry.source);
        // With three entries left and index 1 failing, the old entries 0 and 2 move to positions 0
        // and 1, and the next round waits on those two.
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(index));
        GameLogger::LogError(ClassName, fmt::format("⬆current Task left Count: {0}", table.size()));
    }
    co_return std::nullopt;
}

} // namespace JX::Shell
