/*
 * Forwards each building call to the shared SequenceTween and returns the handle itself, so calls
 * can be chained. The checks on times, tweens and callbacks are made by the SequenceTween.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tween/SequenceTween.h"

namespace engine {

// The base is initialised before the member, so it copies the pointer before the move empties the
// parameter.
Sequence::Sequence(std::shared_ptr<SequenceTween> sequence)
    : TweenHandle(sequence), sequence(std::move(sequence)) {}

Sequence& Sequence::Append(const TweenHandle& tween) {
    RequireSequence("Append").Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    RequireSequence("Join").Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    RequireSequence("Insert").Insert(atSeconds, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireSequence("AppendInterval").AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    RequireSequence("AppendCallback").AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    RequireSequence("InsertCallback").InsertCallback(atSeconds, std::move(callback));
    return *this;
}

// A default-constructed handle holds null, so each building call passes through here and the error
// names the operation that was tried.
SequenceTween& Sequence::RequireSequence(const char* operation) const {
    if (!sequence)
        throw std::logic_error(std::string("Sequence ") + operation + ": the handle holds no sequence");
    return *sequence;
}

}  // namespace engine
