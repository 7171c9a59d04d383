#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Platform/Browser.h"

namespace Testing {

// Takes the browser's place while it lives: the addresses the application opened, in order.
class BrowserRecorder {
public:
    BrowserRecorder()
        : _replaced(Engine::Browser::SetOpener([this](const std::string& url) {
              opened.push_back(url);
              return true;
          }))
    {
    }
    ~BrowserRecorder() { Engine::Browser::SetOpener(std::move(_replaced)); }
    BrowserRecorder(const BrowserRecorder&) = delete;
    BrowserRecorder& operator=(const BrowserRecorder&) = delete;

    std::vector<std::string> opened;

private:
    Engine::Browser::Opener _replaced;
};

} // namespace Testing
