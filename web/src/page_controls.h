// The page's controls as a calculator reads and writes them. In the browser
// they are the page's elements (bindings.cpp forwards every call to the
// script); the native check tool keeps them in memory. No call here runs
// any handler: the calculator runs the nested checks and steps itself.
#pragma once

#include <string>
#include <vector>

namespace zoltera::web {

class PageControls {
public:
    virtual ~PageControls() = default;

    // A modal warning; returns once the user has dismissed it.
    virtual void warn(const std::string& message) = 0;
    // A text box's text.
    virtual std::string text(const std::string& name) = 0;
    virtual void set_text(const std::string& name, const std::string& text) = 0;
    // The item a list shows, by its place among the list's items.
    virtual int chosen_index(const std::string& name) = 0;
    virtual void choose_index(const std::string& name, int index) = 0;
    // The volume bar, 0..20.
    virtual int bar() = 0;
    virtual void set_bar(int position) = 0;
    virtual void enable_bar(bool enabled) = 0;
    virtual bool bar_enabled() = 0;
    // The sports centre's notice.
    virtual void show_notice(const std::vector<std::string>& lines) = 0;
    virtual void hide_notice() = 0;
    // Moves the keyboard focus into a control.
    virtual void focus(const std::string& name) = 0;
};

}  // namespace zoltera::web
