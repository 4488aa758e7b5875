/*
 * Plays the consent flow for ads: an update decides whether the question is needed, the form asks
 * it on a card, and the answer is written to the device's folder. The update must come before the
 * form. Status lives in memory for the process, while the file carries the answer to later starts.
 */
#include "engine/services/Consent.h"

#include <filesystem>

#include "engine/async/TaskCompletionSource.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceCard.h"
#include "engine/services/ServiceError.h"
#include "engine/storage/AtomicFile.h"

namespace engine::services {
namespace {

struct ConsentRuntime {
    bool updated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    ServiceBehaviour behaviour;
};

ConsentRuntime& State() {
    static ConsentRuntime state;
    return state;
}

std::string AnswerFile() {
    const std::string& folder = GameServices::Setup().DeviceFolder;
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "ads-consent").string();
}

// Nothing is returned when there is no device folder, so the question counts as unanswered on each
// start.
std::optional<std::string> StoredAnswer() {
    std::string file = AnswerFile();
    return file.empty() ? std::nullopt : AtomicFile::Read(file);
}

} // namespace

Task<void> Consent::RequestInfoUpdate(ConsentRequest request) {
    co_await AwaitAnswer(State().behaviour, "Consent.RequestInfoUpdate");
    State().updated = true;
    // Any stored answer, even a refusal, settles the question. Without one, the debug geography
    // alone gives Required; the same request with the under-age tag gives NotRequired.
    if (StoredAnswer())
        State().status = ConsentStatus::Obtained;
    else
        State().status = request.DebugGeographyEea && !request.TagForUnderAgeOfConsent ? ConsentStatus::Required
                                                                                       : ConsentStatus::NotRequired;
}

Task<void> Consent::LoadAndShowFormIfRequired() {
    co_await AwaitAnswer(State().behaviour, "Consent.LoadAndShowFormIfRequired");
    if (!State().updated)
        throw ServiceError(ServiceErrorKind::RequestFailed, ServiceErrorCode::InvalidArgument,
                           "the consent information was not updated");
    if (State().status != ConsentStatus::Required) co_return;
    // The button handlers hold copies of this source, and all copies must complete the same task
    // for the wait below to end.
    TaskCompletionSource<bool> answer;
    ServiceCard& card = ServiceCard::Open("Your privacy", "May the game show ads chosen for you?");
    Ref<ServiceCard> cardRef(&card);
    // The card is reached through a reference that is tested first, as it may be gone by the time
    // the handler runs.
    card.AddButton("Allow", [answer, cardRef] {
        answer.SetResult(true);
        if (cardRef) cardRef->Close();
    });
    card.AddButton("Don't allow", [answer, cardRef] {
        answer.SetResult(false);
        if (cardRef) cardRef->Close();
    });
    bool allowed = co_await answer.GetTask();
    if (std::string file = AnswerFile(); !file.empty())
        AtomicFile::Write(file, std::string_view(allowed ? "allowed" : "refused"));
    // Obtained means that the question was answered, not that ads were allowed; a refusal also
    // ends here.
    State().status = ConsentStatus::Obtained;
}

ConsentStatus Consent::Status() {
    return State().status;
}

// Reads the file at each call and not the status, so it works before any update. No answer counts
// as not allowed.
bool Consent::PersonalisedAdsAllowed() {
    return StoredAnswer().value_or("") == "allowed";
}

ServiceBehaviour& Consent::Behaviour() {
    return State().behaviour;
}

// Clears the memory only; a stored answer survives and the next update finds it.
void Consent::Reset() {
    State() = ConsentRuntime{};
}

} // namespace engine::services
