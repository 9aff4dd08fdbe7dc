#pragma once
// The window test programs dismiss, as a failure, every modal dialog that no
// expectation answers. While one of these lives, the toolkit's dialogs show
// and wait for input as they do for a player: for tests that answer them with
// the real pointer and keys. Make it before any expectation of the test's own:
// its end puts the dismissal back in front of the hooks that exist by then.

class ScopedRealModalDialogs {
public:
    ScopedRealModalDialogs();
    ~ScopedRealModalDialogs();
    ScopedRealModalDialogs(const ScopedRealModalDialogs&) = delete;
    ScopedRealModalDialogs& operator=(const ScopedRealModalDialogs&) = delete;
};
