// Shared harness of the end-to-end tests: runs vemo-host as a child process (no shell),
// captures its exit status, standard output and standard error, reads the JSON lines of
// standard output, writes temporary case files and compares findings and written values
// as whole ordered lists, printing both lists in full when they differ.
//
//   e2e::CaseFile fall("year = 2009\n[[form]]\n6000016 = \"A\"\n");
//   e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
//   ASSERT_EQ(lauf.status, 1) << lauf;
//   EXPECT_TRUE(e2e::sameFindings(lauf.lines.at(0),
//       {e2e::single("1", 600035, "6000016", 1, 1), e2e::general("0", 10072)}));
//   EXPECT_TRUE(e2e::sameWritten(lauf.lines.at(0), {e2e::written("6001201", 1, 1, "0,00")}));
//
// Expected findings and values are written by hand; never copy them from a run.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace e2e {

using nlohmann::json;

// One run of vemo-host.
struct HostRun {
    std::vector<std::string> args;  // the arguments after the program name
    int status = -1;  // exit status; 128 + signal number when killed by a signal
    std::string out;  // standard output as written
    std::string err;  // standard error as written
    std::vector<json> lines;  // every non-empty line of standard output, parsed
    std::vector<std::string> badLines;  // lines of standard output that are no JSON

    // The lines of standard error, without their line ends.
    std::vector<std::string> errLines() const {
        std::vector<std::string> result;
        std::istringstream in(err);
        std::string line;
        while (std::getline(in, line)) result.push_back(line);
        return result;
    }
};

// Everything about a run, for failure messages: << lauf.
inline std::ostream& operator<<(std::ostream& os, HostRun const& run) {
    os << "\n--- vemo-host";
    for (auto const& a : run.args) os << ' ' << a;
    os << "\n--- status " << run.status << "\n--- stdout:\n"
       << run.out << "--- stderr:\n"
       << run.err << "---\n";
    return os;
}

namespace detail {

inline void readAll(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace detail

// How the two output streams of a run are caught.
enum class Streams {
    apart,  // standard output into `out`, standard error into `err`
    onePipe,  // both into `out`, on one pipe as with 2>&1 (`err` stays empty)
    errFull,  // standard output into `out`, standard error to /dev/full (2>/dev/full)
    errClosed  // standard output into `out`, standard error closed (2>&-)
};

// Runs the program with the arguments (no shell, standard input from /dev/null) and waits
// for it, in the working directory `dir` when it is not empty. Throws std::runtime_error
// when the process cannot be started.
inline HostRun runProgram(std::string const& program, std::vector<std::string> const& args,
                          std::string const& dir = std::string(),
                          Streams streams = Streams::apart) {
    HostRun run;
    run.args = args;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) throw std::runtime_error("pipe failed");
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> storage;
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (auto& s : storage) argv.push_back(&s[0]);
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, 0);
        dup2(outPipe[1], 1);
        if (streams == Streams::errFull) {
            int full = open("/dev/full", O_WRONLY);
            if (full < 0 || dup2(full, 2) < 0) _exit(127);
            close(full);
        } else if (streams == Streams::errClosed) {
            close(2);
        } else {
            dup2(streams == Streams::onePipe ? outPipe[1] : errPipe[1], 2);
        }
        close(outPipe[0]);
        close(outPipe[1]);
        close(errPipe[0]);
        close(errPipe[1]);
        if (!dir.empty() && chdir(dir.c_str()) != 0) {
            std::fprintf(stderr, "cannot change to %s: %s\n", dir.c_str(), std::strerror(errno));
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    detail::readAll(outPipe[0], errPipe[0], run.out, run.err);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        run.status = 128 + WTERMSIG(wstatus);

    std::istringstream in(run.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded())
            run.badLines.push_back(line);
        else
            run.lines.push_back(std::move(j));
    }
    return run;
}

#ifdef VEMO_HOST_PATH
// Runs vemo-host (the program built beside the plug-in) with the arguments.
inline HostRun runHost(std::vector<std::string> const& args) {
    return runProgram(VEMO_HOST_PATH, args);
}
#endif

#ifdef CASES_DIR
// Path of a case file kept in tests/e2e/cases, e.g. casePath("host/leer_2009.toml").
inline std::string casePath(std::string const& relative) {
    return std::string(CASES_DIR) + "/" + relative;
}

// Path of a file of the source tree, e.g. sourcePath("docs/case-file.md"); CASES_DIR is
// <source>/tests/e2e/cases.
inline std::string sourcePath(std::string const& relative) {
    std::string const cases = CASES_DIR;
    return cases.substr(0, cases.size() - std::string("/tests/e2e/cases").size()) + "/" + relative;
}
#endif

// A case file written into a new temporary directory. The text is written byte for byte
// (case files are UTF-8). The directory and whatever a test put beside the file in it are
// removed with the object.
class CaseFile {
public:
    explicit CaseFile(std::string const& text, std::string const& name = "case.toml") {
        char const* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vemo-e2e-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = buffer.data();
        path_ = dir_ + "/" + name;
        FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f) throw std::runtime_error("cannot write " + path_);
        bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = std::fclose(f) == 0 && ok;
        if (!ok) throw std::runtime_error("cannot write " + path_);
    }
    ~CaseFile() {
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string const name = e->d_name;
                if (name != "." && name != "..") std::remove((dir_ + "/" + name).c_str());
            }
            closedir(d);
        }
        rmdir(dir_.c_str());
    }
    CaseFile(CaseFile const&) = delete;
    CaseFile& operator=(CaseFile const&) = delete;

    std::string const& path() const { return path_; }
    std::string const& dir() const { return dir_; }

private:
    std::string dir_;
    std::string path_;
};

// Findings and written values as the JSON of `check --json` shows them.
inline json single(std::string const& rule, long result, std::string const& field, long form,
                   long row) {
    return json{{"rule", rule},        {"result", result},
                {"channel", "single"}, {"fields", json::array({field})},
                {"form", form},        {"row", row}};
}
inline json list(std::string const& rule, long result, std::vector<std::string> const& fields,
                 long form, long row) {
    return json{{"rule", rule},     {"result", result}, {"channel", "list"},
                {"fields", fields}, {"form", form},     {"row", row}};
}
inline json general(std::string const& rule, long result) {
    return json{{"rule", rule}, {"result", result}, {"channel", "general"}};
}
inline json written(std::string const& field, long form, long row, std::string const& value) {
    return json{{"field", field}, {"form", form}, {"row", row}, {"value", value}};
}

namespace detail {

inline std::string describeList(json const& items) {
    std::string s;
    if (!items.is_array()) return "  (not a list: " + items.dump() + ")\n";
    if (items.empty()) return "  (none)\n";
    for (size_t i = 0; i < items.size(); ++i)
        s += "  [" + std::to_string(i) + "] " + items[i].dump() + "\n";
    return s;
}

inline ::testing::AssertionResult sameList(json const& line, char const* key,
                                           std::vector<json> const& expected) {
    json want = json(expected);
    if (!line.is_object() || !line.contains(key))
        return ::testing::AssertionFailure()
               << "the line has no \"" << key << "\": " << line.dump();
    json const& got = line.at(key);
    if (got == want) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "\"" << key << "\" of " << (line.contains("file") ? line.at("file").dump() : "?")
      << " differ\nexpected, in order:\n"
      << describeList(want) << "actual, in order:\n"
      << describeList(got);
    if (got.is_array()) {
        size_t i = 0;
        while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
        r << "first difference at index " << i << "\n";
    }
    return r;
}

}  // namespace detail

// A finding with the line of the case file that it names (null: the file holds no value
// there), as `check --json` shows it: single(...) or list(...) with at(..., 12).
inline json at(json finding, json line) {
    finding["line"] = std::move(line);
    return finding;
}

// The whole ordered list of findings of one `check --json` line. A finding's "values"
// (the values standing at its fields after the run) and its "line" (where the case file
// holds its value) are compared only where the expected finding names them; the rules'
// tests name the findings, the host's tests their values and lines.
inline ::testing::AssertionResult sameFindings(json const& line,
                                               std::vector<json> const& expected) {
    if (!line.is_object() || !line.contains("findings") || !line.at("findings").is_array())
        return detail::sameList(line, "findings", expected);
    json ohneWerte = line;
    json& got = ohneWerte.at("findings");
    for (size_t i = 0; i < got.size(); ++i) {
        for (char const* teil : {"values", "line"}) {
            bool const erwartet =
                i < expected.size() && expected[i].is_object() && expected[i].contains(teil);
            if (!erwartet && got[i].is_object()) got[i].erase(teil);
        }
    }
    return detail::sameList(ohneWerte, "findings", expected);
}

// The whole ordered list of written values of one `check --json` line.
inline ::testing::AssertionResult sameWritten(json const& line, std::vector<json> const& expected) {
    return detail::sameList(line, "written", expected);
}

// The keys of a JSON object (the members a line, a finding or a written value carries).
inline std::set<std::string> schluessel(json const& j) {
    std::set<std::string> s;
    for (auto it = j.begin(); it != j.end(); ++it) s.insert(it.key());
    return s;
}

// The keys of the three kinds of `check --json` line: a case that was checked, a refused
// file, and a file whose check an error ended (the run threw, or could not start).
inline std::set<std::string> checkedKeys() {
    return {"file", "verdict", "status", "result", "tax_number", "identity", "findings", "written"};
}
inline std::set<std::string> refusedKeys() {
    return {"file", "verdict", "status", "error", "line", "errors", "errors_not_shown"};
}
inline std::set<std::string> errorKeys() {
    return {"file", "verdict", "status", "error", "findings", "written"};
}

// The value last written to (field, form, row) in one line, or null when none was written.
inline json lastWritten(json const& line, std::string const& field, long form, long row) {
    json value;
    if (!line.contains("written")) return value;
    for (auto const& w : line.at("written"))
        if (w.at("field") == field && w.at("form") == form && w.at("row") == row)
            value = w.at("value");
    return value;
}

// The file that the refusal tests check after each refused one: header kind 2 for case
// type 77 fails the header check with 10072 (rule id 0, no field) and nothing is written.
inline std::string nextCaseAfterRefusal() { return casePath("host/vorsatz_2.toml"); }

// That file's line, checked as usual after the refusal before it.
inline void expectNextCaseChecked(json const& weiter) {
    EXPECT_EQ(weiter.value("file", ""), nextCaseAfterRefusal());
    EXPECT_FALSE(weiter.contains("error")) << weiter.dump();
    EXPECT_EQ(weiter.value("result", -1), 1) << weiter.dump();
    EXPECT_TRUE(sameFindings(weiter, {general("0", 10072)}));
    EXPECT_TRUE(sameWritten(weiter, {}));
}

// A line of standard error that starts with `anfang` and holds `teil`.
inline bool hasErrLine(HostRun const& lauf, std::string const& anfang, std::string const& teil) {
    for (auto const& z : lauf.errLines())
        if (z.compare(0, anfang.size(), anfang) == 0 && z.find(teil) != std::string::npos)
            return true;
    return false;
}

// `check --json FILE NEXT` where FILE is refused: "FILE:LINE: ..." (or "FILE: ..." for a fault
// of the whole file, `zeile` 0) saying `sagt` on standard error, the keys of a refusal with the
// first refusal's line, status 2, and the next file checked as usual.
inline void expectRefused(HostRun const& lauf, std::string const& pfad, long zeile,
                          std::string const& sagt) {
    std::string const anfang = pfad + (zeile > 0 ? ":" + std::to_string(zeile) : "") + ": ";
    EXPECT_EQ(lauf.status, 2) << lauf;
    EXPECT_TRUE(hasErrLine(lauf, anfang, sagt))
        << "expected a line starting \"" << anfang << "\" saying \"" << sagt << "\"" << lauf;
    EXPECT_TRUE(lauf.badLines.empty()) << lauf;
    ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
    json const& abgelehnt = lauf.lines[0];
    EXPECT_EQ(schluessel(abgelehnt), refusedKeys()) << abgelehnt.dump();
    EXPECT_EQ(abgelehnt.value("file", ""), pfad);
    EXPECT_EQ(abgelehnt.value("verdict", ""), "refused");
    EXPECT_EQ(abgelehnt.value("status", -1), 2);
    EXPECT_EQ(abgelehnt.at("line"), zeile > 0 ? json(zeile) : json()) << abgelehnt.dump();
    ASSERT_TRUE(abgelehnt.contains("error") && abgelehnt.at("error").is_string())
        << abgelehnt.dump();
    EXPECT_EQ(abgelehnt.at("error").get<std::string>().rfind(anfang, 0), 0u) << abgelehnt.dump();
    ASSERT_TRUE(abgelehnt.at("errors").is_array() && !abgelehnt.at("errors").empty())
        << abgelehnt.dump();
    json const& erste = abgelehnt.at("errors").at(0);
    EXPECT_EQ(erste.at("line"), abgelehnt.at("line")) << abgelehnt.dump();
    EXPECT_NE(erste.value("message", "").find(sagt), std::string::npos) << abgelehnt.dump();
    EXPECT_EQ(abgelehnt.value("errors_not_shown", -1), 0) << abgelehnt.dump();
    expectNextCaseChecked(lauf.lines[1]);
}

}  // namespace e2e
