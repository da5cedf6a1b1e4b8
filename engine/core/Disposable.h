#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that holds a resource (a subscription, a pending call) until it is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Releases the resource; disposing twice is harmless.
    virtual void Dispose() = 0;
    // Lets owners drop entries that were disposed elsewhere.
    virtual bool IsDisposed() const { return false; }
};

using DisposablePtr = std::shared_ptr<IDisposable>;

// A disposable that runs onDispose once, on the first Dispose.
DisposablePtr MakeDisposable(std::function<void()> onDispose);

// A bag of disposables that are released together; it disposes its contents when destroyed.
class CompositeDisposable : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override;

    // After Dispose, an addition is disposed at once.
    void Add(DisposablePtr disposable);
    // Disposes everything held and stays usable.
    void Clear();
    // Disposes everything held, now and later.
    void Dispose() override;
    bool IsDisposed() const override { return disposed; }
    // Entries held, including ones already disposed elsewhere and not yet dropped.
    std::size_t Count() const { return items.size(); }

private:
    void DropDisposedEntries();

    std::vector<DisposablePtr> items;
    std::size_t dropThreshold = 16;
    bool disposed = false;
};

}  // namespace engine
