// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's commands timed in the real program on a real X server, each from the key
// press (sent by XTEST) to its visible effect -- the window's pixels changed (DAMAGE, then the
// picture compared with the one before the key), the clipboard read whole by xclip after
// its owner changed (XFIXES), a window mapped or unmapped -- and on until the program is at
// rest again, so that work left over after the effect counts for its key. Quorvel, the previous
// release and the floor programs run in turn, a fresh start each run, and the table shows medians
// and ratios. Run inside an X session with a window manager (tests/e2e/session.sh openbox):
//   window_bench --quorvel PATH [--previous PATH] [--widgets PATH] [--clipboard PATH]
//                [--sizes 1K,64K,1M,10M] [--layouts one,spread] [--runs N] [--gate RATIO]
// With --gate, it fails when a command of Quorvel is more than RATIO times slower than the
// previous release's, both in its main thread's processor time and in the fastest runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Any one effect may take this long on a loaded machine before the run gives up.
constexpr auto kDeadline = 180s;
// A program at rest has used less processor time than this in this long (the programs'
// cursors do not blink).
constexpr auto kRest = 150ms;
constexpr auto kRestWork = 2ms;
// More pixels than a text cursor or a focus frame's corner: the command's own drawing.
constexpr long kChangedPixels = 40;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One child process, ended (and waited for) when this goes away.
class Child {
public:
    Child(const std::vector<std::string>& argv, int stdout_fd = -1) {
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdout_fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
        const int error = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw Failure("cannot start " + argv[0] + ": " + std::strerror(error));
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    pid_t Pid() const { return pid_; }
    // Waits until the process has ended, leaving it to be waited for (its figures readable).
    void WaitEnded() const {
        siginfo_t info;
        waitid(P_PID, pid_, &info, WEXITED | WNOWAIT);
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

private:
    pid_t pid_ = -1;
};

// What xclip reads from the clipboard: the number of bytes, and whether it read to the end.
struct ClipboardRead {
    std::size_t bytes = 0;
    bool whole = false;
};
ClipboardRead ReadClipboard() {
    int fds[2];
    if (pipe(fds) != 0)
        throw Failure("no pipe");
    Child xclip({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}, fds[1]);
    close(fds[1]);
    ClipboardRead read_back;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        read_back.bytes += got;
    close(fds[0]);
    read_back.whole = xclip.Wait() == 0;
    return read_back;
}

struct Key {
    std::vector<xcb_keysym_t> modifiers;
    xcb_keysym_t symbol;
};
constexpr xcb_keysym_t kAlt = 0xffe9, kControl = 0xffe3, kTab = 0xff09, kEscape = 0xff1b;
Key Alt(char letter) {
    return {{kAlt}, static_cast<xcb_keysym_t>(letter)};
}
Key Plain(xcb_keysym_t symbol) {
    return {{}, symbol};
}

// The display: keys sent, windows found, pictures compared, the clipboard's owner watched.
class Display {
public:
    Display()
        : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            throw Failure("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const auto need = [this](const xcb_extension_t* extension, const char* name) {
            const auto* data =
                xcb_get_extension_data(connection_, const_cast<xcb_extension_t*>(extension));
            if (!data || !data->present)
                throw Failure(std::string("the X server has no ") + name);
            return data->first_event;
        };
        need(&xcb_test_id, "XTEST");
        damage_event_ = need(&xcb_damage_id, "DAMAGE");
        xfixes_event_ = need(&xcb_xfixes_id, "XFIXES");
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        std::free(xcb_xfixes_query_version_reply(
            connection_, xcb_xfixes_query_version(connection_, 5, 0), nullptr));
        clipboard_ = Atom("CLIPBOARD");
        client_list_ = Atom("_NET_CLIENT_LIST");
        wm_pid_ = Atom("_NET_WM_PID");
        xcb_xfixes_select_selection_input(connection_, root_, clipboard_,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        LoadKeyboard();
        xcb_flush(connection_);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { xcb_disconnect(connection_); }

    // Presses and releases the key; returns the moment it went out. The modifiers go up
    // first, as a quick hand often lets go, so the letter's release reaches the focused box
    // as a plain key release.
    Clock::time_point Press(const Key& key) {
        for (xcb_keysym_t modifier : key.modifiers)
            Fake(XCB_KEY_PRESS, modifier);
        Fake(XCB_KEY_PRESS, key.symbol);
        for (xcb_keysym_t modifier : key.modifiers)
            Fake(XCB_KEY_RELEASE, modifier);
        Fake(XCB_KEY_RELEASE, key.symbol);
        xcb_flush(connection_);
        return Clock::now();
    }

    // The visible, managed top-level windows of process `pid`, in the window manager's order.
    std::vector<xcb_window_t> WindowsOf(pid_t pid) {
        std::vector<xcb_window_t> found;
        for (xcb_window_t window : Property(root_, client_list_, XCB_ATOM_WINDOW)) {
            const auto pids = Property(window, wm_pid_, XCB_ATOM_CARDINAL);
            auto attributes = Own(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            if (!pids.empty() && pids[0] == static_cast<uint32_t>(pid) && attributes &&
                attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                found.push_back(window);
            }
        }
        return found;
    }

    // Waits for a window of `pid` that is not in `known`, mapped; returns it.
    xcb_window_t WaitNewWindow(pid_t pid, const std::vector<xcb_window_t>& known,
                               const char* what) {
        xcb_window_t window = XCB_NONE;
        Until(what, [&](const xcb_generic_event_t*) {
            for (xcb_window_t candidate : WindowsOf(pid)) {
                if (std::find(known.begin(), known.end(), candidate) == known.end())
                    window = candidate;
            }
            return window != XCB_NONE;
        });
        return window;
    }

    // Waits until `window` is unmapped or destroyed.
    void WaitGone(xcb_window_t window, const char* what) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        Until(what, [&](const xcb_generic_event_t*) {
            auto attributes = Own(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            return !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE;
        });
    }

    // Waits for a menu (an override-redirect window) to be mapped.
    void WaitMenu() {
        Until("a menu to open", [&](const xcb_generic_event_t* event) {
            if (!event || (event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return false;
            return reinterpret_cast<const xcb_map_notify_event_t*>(event)->override_redirect != 0;
        });
    }

    void WaitFocus(xcb_window_t window) {
        const auto asked = Clock::now();
        bool set = false;
        Until(
            "the window to take the focus",
            [&](const xcb_generic_event_t*) {
                auto focus = Own(xcb_get_input_focus_reply(
                    connection_, xcb_get_input_focus(connection_), nullptr));
                if (focus && focus->focus == window)
                    return true;
                if (!set && Clock::now() - asked > 1s) { // no window manager gave it: plain X does
                    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                        XCB_CURRENT_TIME);
                    set = true;
                }
                return false;
            },
            10ms);
    }

    // Watching process `pid` and its window: a picture of the window, DAMAGE reporting
    // drawing on it, and the processor time of the process's main thread.
    void Watch(xcb_window_t window, pid_t pid) {
        if (damage_ != XCB_NONE)
            xcb_damage_destroy(connection_, damage_);
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        watched_ = window;
        schedstat_ = "/proc/" + std::to_string(pid) + "/schedstat";
    }
    // The processor time the program's main thread has used so far.
    std::chrono::nanoseconds MainThreadTime() const {
        std::ifstream schedstat(schedstat_);
        long long ns = 0;
        schedstat >> ns;
        return std::chrono::nanoseconds(ns);
    }

    // Waits until the program is at rest: its main thread has used next to no processor
    // time for a while (a timer that redraws a button does not count). Keeps the window's
    // picture; returns when the rest began and the main thread's time used by then.
    struct Rest {
        Clock::time_point when;
        std::chrono::nanoseconds work;
    };
    Rest Settle() {
        const auto deadline = Clock::now() + kDeadline;
        std::deque<std::pair<Clock::time_point, std::chrono::nanoseconds>> samples;
        for (;;) {
            NextEvent(2ms, [](const xcb_generic_event_t*) { return false; });
            samples.emplace_back(Clock::now(), MainThreadTime());
            while (samples.size() > 2 && samples.back().first - samples[1].first >= kRest)
                samples.pop_front();
            const auto& [since, used] = samples.front();
            if (samples.back().first - since >= kRest && samples.back().second - used < kRestWork) {
                xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
                before_ = Picture();
                return {since, used};
            }
            if (Clock::now() > deadline)
                throw Failure("the program never came to rest");
        }
    }
    // Waits until the watched window draws a picture that differs from the kept one in at
    // least `pixels` pixels (0: until it draws at all).
    Clock::time_point WaitChanged(const char* what, long pixels) {
        Clock::time_point when;
        Until(what, [&](const xcb_generic_event_t* event) {
            if (!event || !IsDamage(event))
                return false;
            when = Clock::now();
            xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
            const std::vector<uint32_t> now = Picture();
            long changed = now.size() == before_.size() ? 0 : pixels;
            for (std::size_t i = 0; i < now.size() && i < before_.size(); ++i)
                changed += now[i] != before_[i];
            return changed >= pixels;
        });
        return when;
    }

    // Waits until the clipboard has a new owner.
    Clock::time_point WaitClipboardOwner(const char* what) {
        Clock::time_point when;
        Until(what, [&](const xcb_generic_event_t* event) {
            when = Clock::now();
            return event &&
                   (event->response_type & 0x7f) == xfixes_event_ + XCB_XFIXES_SELECTION_NOTIFY;
        });
        return when;
    }

private:
    xcb_atom_t Atom(const char* name) {
        auto reply = Own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        if (!reply)
            throw Failure(std::string("no atom ") + name);
        return reply->atom;
    }

    std::vector<uint32_t> Property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 4096), nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    std::vector<uint32_t> Picture() {
        auto geometry = Own(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, watched_), nullptr));
        if (!geometry)
            throw Failure("the watched window has gone");
        auto image =
            Own(xcb_get_image_reply(connection_,
                                    xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, watched_,
                                                  0, 0, geometry->width, geometry->height, ~0u),
                                    nullptr));
        if (!image)
            return {};
        const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
        return {data, data + xcb_get_image_data_length(image.get()) / 4};
    }

    void LoadKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto map = Own(xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count),
            nullptr));
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int code = count - 1; code >= 0; --code) {
            keycodes_[symbols[code * map->keysyms_per_keycode]] = setup->min_keycode + code;
        }
    }

    void Fake(uint8_t type, xcb_keysym_t symbol) {
        const auto code = keycodes_.find(symbol);
        if (code == keycodes_.end())
            throw Failure("no key for keysym " + std::to_string(symbol));
        xcb_test_fake_input(connection_, type, code->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    bool IsDamage(const xcb_generic_event_t* event) const {
        return (event->response_type & 0x7f) == damage_event_ + XCB_DAMAGE_NOTIFY &&
               reinterpret_cast<const xcb_damage_notify_event_t*>(event)->damage == damage_;
    }

    // The next event that `wanted` accepts within `timeout`; false when none came.
    template <typename Wanted> bool NextEvent(Clock::duration timeout, Wanted wanted) {
        const auto end = Clock::now() + timeout;
        for (;;) {
            while (auto event = Own(xcb_poll_for_event(connection_))) {
                if (wanted(event.get()))
                    return true;
            }
            if (xcb_connection_has_error(connection_))
                throw Failure("the display has gone");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Checks `done` first and then after every event (or `every` without one), till the deadline.
    template <typename Done> void Until(const char* what, Done done, Clock::duration every = 1s) {
        const auto deadline = Clock::now() + kDeadline;
        xcb_flush(connection_);
        if (done(nullptr))
            return;
        for (;;) {
            bool finished = false;
            NextEvent(every,
                      [&](const xcb_generic_event_t* event) { return finished = done(event); });
            if (finished || done(nullptr))
                return;
            if (Clock::now() > deadline)
                throw Failure(std::string("gave up waiting for ") + what);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE, client_list_ = XCB_NONE, wm_pid_ = XCB_NONE;
    uint8_t damage_event_ = 0, xfixes_event_ = 0;
    xcb_damage_damage_t damage_ = XCB_NONE;
    xcb_window_t watched_ = XCB_NONE;
    std::string schedstat_;
    std::vector<uint32_t> before_;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
};

// The text a user pastes in: words, with no blank at either end and no apostrophe.
std::string Words(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + 3 < bytes)
        text += "link text word "[text.size() % 15];
    return text + std::string("END").substr(0, bytes - text.size());
}

enum class Layout { kOneBox, kSpread };
const char* Name(Layout layout) {
    return layout == Layout::kOneBox ? "one box" : "4 boxes";
}

// The boxes filled, each with the keys that move the focus to it from the one before (the
// first from the list of protocols, which has the focus at start): the address box, the
// extra statements of both events, the link text. The address box always holds something, or
// Generate asks for it.
struct Box {
    std::vector<Key> keys;
    std::string text;
};
std::vector<Box> BoxesFor(Layout layout, std::size_t bytes) {
    const std::vector<Key> to_link_text(8, Plain(kTab));
    if (layout == Layout::kOneBox)
        return {{{Plain(kTab)}, "x"}, {to_link_text, Words(bytes)}};
    const std::string quarter = Words(bytes / 4);
    return {{{Plain(kTab)}, quarter},
            {{Alt('m')}, quarter},
            {{Alt('t')}, quarter},
            {std::vector<Key>(4, Plain(kTab)), quarter}};
}

enum class Kind { kForm, kClipboard };
struct Program {
    std::string name;
    std::string path;
    Kind kind;
};

// What a command took: ms from the key to the program at rest (for Exit: to its window
// gone), and ms of processor time its main thread used meanwhile.
struct Measure {
    double wall = 0;
    std::optional<double> work;
    Measure& operator+=(const Measure& other) {
        wall += other.wall;
        work = work.value_or(0) + other.work.value_or(0);
        return *this;
    }
};
using Times = std::map<std::string, Measure>; // by command

class Bench {
public:
    explicit Bench(std::filesystem::path work)
        : work_(std::move(work)) {}

    // One run of `program` with `bytes` of text laid out as `layout`: each command's time.
    Times Run(const Program& program, Layout layout, std::size_t bytes) {
        const std::vector<Box> boxes = BoxesFor(layout, bytes);
        std::size_t total = 0;
        for (const Box& box : boxes)
            total += box.text.size();
        std::vector<std::string> argv{program.path};
        if (program.kind == Kind::kClipboard)
            argv.push_back(WriteTag(boxes).string());
        Child child(argv);
        const xcb_window_t main = display_.WaitNewWindow(child.Pid(), {}, "the main window");
        display_.WaitFocus(main);
        display_.Watch(main, child.Pid());
        display_.Settle();
        Times times;
        if (program.kind == Kind::kForm) {
            times["paste"] = PasteInto(boxes);
            // A box holding 10 MiB cannot show its end (Qt's text positions overflow), so
            // the effect of a key typed there is the box drawn again, looking the same.
            times["key typed"] = Time(
                Plain('w'), [this] { display_.WaitChanged("the box drawn after the key", 0); });
            times["Generate"] = Time(
                Alt('g'), [this] { display_.WaitChanged("the result panel", kChangedPixels); });
        }
        times["Export"] = Time(Alt('e'), [this, total] {
            display_.WaitClipboardOwner("the export to take the clipboard");
            ReadUntil("the whole tag read back",
                      [total](ClipboardRead got) { return got.whole && got.bytes >= total; });
        });
        times["Reset, Export"] = Time(Alt('r'), [this] {
            display_.Press(Alt('e'));
            display_.WaitClipboardOwner("the export after Reset to take the clipboard");
            ReadUntil("an empty clipboard", [](ClipboardRead got) { return got.bytes == 0; });
        });
        if (program.kind == Kind::kForm) {
            display_.Press(Alt('h'));
            display_.WaitMenu();
            display_.Settle();
            xcb_window_t about = XCB_NONE;
            times["About opens"] = Time(Plain('a'), [&] {
                about = display_.WaitNewWindow(child.Pid(), {main}, "the About window");
            });
            times["About closes"] = Time(Plain(kEscape), [&] {
                display_.WaitGone(about, "the About window to close");
                display_.WaitFocus(main);
            });
        }
        const auto work = display_.MainThreadTime();
        const auto exit_pressed = display_.Press(Alt('x'));
        display_.WaitGone(main, "the main window to go");
        times["Exit"].wall = Ms(Clock::now() - exit_pressed);
        child.WaitEnded();
        times["Exit"].work = Ms(display_.MainThreadTime() - work);
        child.Wait();
        return times;
    }

private:
    // From `key`, pressed on the program at rest, through `effect` (waiting for what the key
    // shows) until the program is at rest again: what the key costs it, all told.
    template <typename Effect> Measure Time(const Key& key, Effect effect) {
        const auto work = display_.MainThreadTime();
        const auto pressed = display_.Press(key);
        effect();
        const auto rest = display_.Settle();
        return {Ms(rest.when - pressed), Ms(rest.work - work)};
    }

    // Pastes each box's text in, each time from another program's clipboard, as a user does.
    Measure PasteInto(const std::vector<Box>& boxes) {
        Measure sum;
        int piece = 0;
        for (const Box& box : boxes) {
            for (const Key& key : box.keys)
                display_.Press(key);
            const std::filesystem::path file = work_ / ("piece" + std::to_string(piece++));
            std::ofstream(file, std::ios::binary) << box.text;
            Child({"xclip", "-i", "-selection", "clipboard", "-t", "UTF8_STRING", file.string()})
                .Wait();
            display_.WaitClipboardOwner("xclip to take the clipboard");
            display_.Settle();
            sum += Time({{kControl}, 'v'},
                        [this] { display_.WaitChanged("the pasted text", kChangedPixels); });
        }
        return sum;
    }

    // The tag the clipboard floor puts on the clipboard: about what the form composes.
    std::filesystem::path WriteTag(const std::vector<Box>& boxes) {
        const std::filesystem::path file = work_ / "tag";
        std::ofstream tag(file, std::ios::binary);
        tag << "<A HREF=\"";
        for (const Box& box : boxes)
            tag << box.text << "\" ";
        tag << "></A>";
        return file;
    }

    template <typename Done> static void ReadUntil(const char* what, Done done) {
        const auto deadline = Clock::now() + kDeadline;
        for (ClipboardRead got; !done(got = ReadClipboard());) {
            if (Clock::now() > deadline) {
                throw Failure(std::string("gave up waiting for ") + what + ": xclip read " +
                              std::to_string(got.bytes) + " bytes" +
                              (got.whole ? "" : " and failed"));
            }
        }
    }

    Display display_;
    std::filesystem::path work_;
};

// The texts pasted in, written as files for xclip; removed with all in them.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "window_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw Failure("no temporary folder");
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

struct Options {
    std::vector<Program> programs;
    std::vector<std::size_t> sizes{1 << 10, 64 << 10, 1 << 20, 10 << 20};
    std::vector<Layout> layouts{Layout::kOneBox, Layout::kSpread};
    int runs = 5;
    std::optional<double> gate;
};

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    for (std::size_t start = 0, comma; start <= list.size(); start = comma + 1) {
        comma = std::min(list.find(',', start), list.size());
        items.push_back(list.substr(start, comma - start));
    }
    return items;
}

std::size_t Bytes(const std::string& size) {
    const std::size_t number = std::stoul(size);
    switch (size.back()) {
    case 'K':
        return number << 10;
    case 'M':
        return number << 20;
    default:
        return number;
    }
}

std::string SizeName(std::size_t bytes) {
    return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MiB"
                              : std::to_string(bytes >> 10) + " KiB";
}

Options Parse(int argc, char** argv) {
    Options options;
    const std::map<std::string, std::pair<const char*, Kind>> programs{
        {"--quorvel", {"Quorvel", Kind::kForm}},
        {"--previous", {"previous", Kind::kForm}},
        {"--widgets", {"widgets", Kind::kForm}},
        {"--clipboard", {"clipboard", Kind::kClipboard}}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (const auto program = programs.find(option); program != programs.end()) {
            options.programs.push_back({program->second.first, value, program->second.second});
        } else if (option == "--sizes") {
            options.sizes.clear();
            for (const std::string& size : Split(value))
                options.sizes.push_back(Bytes(size));
        } else if (option == "--layouts") {
            options.layouts.clear();
            for (const std::string& layout : Split(value)) {
                options.layouts.push_back(layout == "one" ? Layout::kOneBox : Layout::kSpread);
            }
        } else if (option == "--runs") {
            options.runs = std::stoi(value);
        } else if (option == "--gate") {
            options.gate = std::stod(value);
        } else {
            throw Failure("unknown option " + option);
        }
    }
    if (argc % 2 == 0 || options.programs.empty() || options.programs[0].name != "Quorvel") {
        throw Failure("usage: window_bench --quorvel PATH [--previous PATH] [--widgets PATH] "
                      "[--clipboard PATH] [--sizes 1K,64K,1M,10M] [--layouts one,spread] "
                      "[--runs N] [--gate RATIO]");
    }
    return options;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A command's runs: the median and the fastest of the times, and the median of the main
// thread's processor time, if measured.
struct Summary {
    double median;
    double fastest;
    std::optional<double> work;
};
Summary Summarise(const std::vector<Measure>& runs) {
    std::vector<double> walls, works;
    for (const Measure& run : runs) {
        walls.push_back(run.wall);
        if (run.work)
            works.push_back(*run.work);
    }
    return {Median(walls), *std::min_element(walls.begin(), walls.end()),
            works.empty() ? std::nullopt : std::optional(Median(works))};
}

// The gate, where a loaded machine's delays fall at random on either program: slower both in
// the main thread's processor time (medians) and in the fastest runs; a command without the
// former, in the median and fastest times.
bool SlowerThan(const Summary& ours, const Summary& theirs, double ratio) {
    const bool slowest_too = ours.fastest > ratio * theirs.fastest;
    if (ours.work && theirs.work)
        return slowest_too && *ours.work > ratio * *theirs.work;
    return slowest_too && ours.median > ratio * theirs.median;
}

const char* kCommands[] = {"paste",         "key typed",   "Generate",     "Export",
                           "Reset, Export", "About opens", "About closes", "Exit"};

using Samples =
    std::map<std::string, std::map<std::string, std::vector<Measure>>>; // command, program

// Prints the table of one size and layout; returns the number of commands that fail the gate.
int Report(const Options& options, std::size_t bytes, Layout layout, const Samples& samples) {
    int failures = 0;
    const auto previous =
        std::find_if(options.programs.begin(), options.programs.end(),
                     [](const Program& program) { return program.name == "previous"; });
    std::printf("\n%s in %s: median ms of %d runs (fastest)\n%-14s", SizeName(bytes).c_str(),
                Name(layout), options.runs, "");
    for (const Program& program : options.programs)
        std::printf(" %18s", program.name.c_str());
    for (std::size_t i = 1; i < options.programs.size(); ++i) {
        std::printf(" %11s", ("Q/" + options.programs[i].name).c_str());
    }
    if (previous != options.programs.end())
        std::printf(" %21s", "Q/previous processor");
    std::printf("\n");
    for (const char* command : kCommands) {
        const auto& of_command = samples.at(command);
        const auto ours = of_command.find("Quorvel");
        if (ours == of_command.end())
            continue;
        const Summary quorvel = Summarise(ours->second);
        const auto summary_of = [&of_command](const Program& program) {
            const auto found = of_command.find(program.name);
            return found == of_command.end() ? std::nullopt
                                             : std::optional(Summarise(found->second));
        };
        std::printf("%-14s", command);
        for (const Program& program : options.programs) {
            if (const auto summary = summary_of(program)) {
                std::printf(" %9.1f (%6.1f)", summary->median, summary->fastest);
            } else {
                std::printf(" %18s", "-");
            }
        }
        for (std::size_t i = 1; i < options.programs.size(); ++i) {
            if (const auto other = summary_of(options.programs[i])) {
                std::printf(" %10.2fx", quorvel.median / other->median);
            } else {
                std::printf(" %11s", "-");
            }
        }
        if (previous != options.programs.end()) {
            const auto other = summary_of(*previous);
            if (other && quorvel.work && other->work) {
                std::printf(" %6.1f / %6.1f %5.2fx", *quorvel.work, *other->work,
                            *quorvel.work / *other->work);
            }
            if (options.gate && other && SlowerThan(quorvel, *other, *options.gate)) {
                std::fprintf(stderr,
                             "FAIL: %s, %s in %s: more than %.2fx the previous release's: "
                             "%.1f ms against %.1f (fastest %.1f against %.1f; processor %.1f "
                             "against %.1f)\n",
                             command, SizeName(bytes).c_str(), Name(layout), *options.gate,
                             quorvel.median, other->median, quorvel.fastest, other->fastest,
                             quorvel.work.value_or(0), other->work.value_or(0));
                ++failures;
            }
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        const TemporaryFolder work;
        Bench bench(work.path);
        int failures = 0;
        const std::size_t count = options.programs.size();
        for (const std::size_t bytes : options.sizes) {
            for (const Layout layout : options.layouts) {
                Samples samples;
                for (const char* command : kCommands)
                    samples[command];
                // In turn, each run starting with the next program, so that a slow spell of
                // the machine falls on every program alike.
                for (int run = 0; run < options.runs; ++run) {
                    for (std::size_t i = 0; i < count; ++i) {
                        const Program& program = options.programs[(run + i) % count];
                        Times times;
                        try {
                            times = bench.Run(program, layout, bytes);
                        } catch (const Failure& failure) {
                            throw Failure(program.name + ", " + SizeName(bytes) + " in " +
                                          Name(layout) + ": " + failure.what());
                        }
                        for (const auto& [command, measure] : times) {
                            samples[command][program.name].push_back(measure);
                        }
                    }
                }
                failures += Report(options, bytes, layout, samples);
            }
        }
        if (failures > 0) {
            std::fprintf(stderr,
                         "FAIL: %d commands more than %.2fx slower than the previous release\n",
                         failures, *options.gate);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
}
