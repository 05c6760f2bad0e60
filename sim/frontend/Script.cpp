/*
 * Turns script text into a list of timed events in stages: tokenize() cuts a line into words and
 * quoted texts, parseEvent() makes one event of those tokens, and parseScript() records the line
 * number, checks the time order and puts the name and line in front of a message. Quoting is kept
 * with each token, because it decides what the token may stand for. Parsing stops at the first bad
 * line, and the caller's list is filled only once the whole text has passed.
 */
#include "Script.h"

#include "LcdController.h"

#include <fstream>
#include <sstream>

namespace sim::frontend {

namespace {

constexpr uint64_t kNsPerSecond = 1'000'000'000;
constexpr uint64_t kMaxSeconds = 1'000'000;   // about 11 days of virtual time, far from overflow

// Escapes are already decoded in text; quoted tells "up" in quotes from the plain word, which
// parseEvent() treats differently.
struct Token {
  std::string text;
  bool quoted = false;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits a line into words and quoted strings; '#' outside a string ends the line.
bool tokenize(const std::string &line, std::vector<Token> &tokens, std::string &error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      i++;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t;
      t.quoted = true;
      // A '#' in here is plain text, since the comment check sits outside this loop.
      for (i++;; i++) {
        if (i >= line.size()) {
          error = "the text has no closing '\"'";
          return false;
        }
        if (line[i] == '"') break;
        if (line[i] != '\\') {
          t.text += line[i];
          continue;
        }
        // A backslash at the very end of the line gives '\0', which lands in the unknown-escape
        // error instead of reading past the line.
        char e = ++i < line.size() ? line[i] : '\0';
        switch (e) {
          case 'n': t.text += '\n'; break;
          case 'r': t.text += '\r'; break;
          case 't': t.text += '\t'; break;
          case '\\': t.text += '\\'; break;
          case '"': t.text += '"'; break;
          case 'x': {
            int hi = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            int lo = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
              error = "\\x needs two hexadecimal digits";
              return false;
            }
            // \x41 gives 4 * 16 + 1 = 65, the letter A.
            t.text += (char)(hi * 16 + lo);
            // Leaves i on the second digit; the loop's own i++ steps past it.
            i += 2;
            break;
          }
          default:
            error = std::string("unknown escape '\\") + (e ? std::string(1, e) : std::string()) + "'";
            return false;
        }
      }
      i++;
      tokens.push_back(t);
    } else {
      Token t;
      // A quote or '#' ends a word even without a blank: serial"A" gives two tokens, up#note just
      // the word up.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
             line[i] != '"') {
        t.text += line[i++];
      }
      tokens.push_back(t);
    }
  }
  return true;
}

// A decimal integer with an optional minus sign, at most six digits.
bool parseInt(const Token &t, int &value) {
  const std::string &s = t.text;
  size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  // A lone '-' has no digits and is refused; the six-digit limit keeps v at 999999 or less, so it
  // cannot overflow.
  if (t.quoted || s.size() == start || s.size() - start > 6) return false;
  int v = 0;
  for (size_t i = start; i < s.size(); i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  value = start ? -v : v;
  return true;
}

std::string quote(const Token &t) { return t.quoted ? "a quoted text" : "'" + t.text + "'"; }

// Needs at least one token, which parseScript() ensures by skipping empty lines. On failure ev may
// be partly filled; the caller drops it.
bool parseEvent(const std::vector<Token> &tok, ScriptEvent &ev, std::string &error) {
  if (tok[0].quoted || !parseSeconds(tok[0].text, ev.atNs)) {
    error = "expected a time in seconds, found " + quote(tok[0]);
    return false;
  }
  if (tok.size() < 2) {
    error = "the time has no event after it";
    return false;
  }
  // A quoted verb becomes the empty string, which matches no event and ends in the unknown-event
  // error.
  const std::string &verb = tok[1].quoted ? std::string() : tok[1].text;
  size_t used = 0;
  if (verb == "pen") {
    if (tok.size() >= 3 && !tok[2].quoted && tok[2].text == "up") {
      ev.kind = ScriptEvent::Kind::PenUp;
      used = 3;
    } else if (tok.size() >= 4 && parseInt(tok[2], ev.x) && parseInt(tok[3], ev.y)) {
      // Pixels count from 0, so x equal to kPanelWidth is already off the screen.
      if (ev.x < 0 || ev.x >= kPanelWidth || ev.y < 0 || ev.y >= kPanelHeight) {
        error = "pen position " + tok[2].text + "," + tok[3].text + " is off the " + std::to_string(kPanelWidth) +
                "x" + std::to_string(kPanelHeight) + " screen";
        return false;
      }
      ev.kind = ScriptEvent::Kind::Pen;
      used = 4;
    } else {
      error = "pen needs a position X Y or 'up'";
      return false;
    }
  } else if (verb == "key") {
    if (tok.size() < 3 || !parseInt(tok[2], ev.key) || ev.key < 1 || ev.key > 4) {
      error = "key needs a key number 1 to 4";
      return false;
    }
    // A missing or quoted state becomes empty and fails the test below.
    const std::string &state = tok.size() >= 4 && !tok[3].quoted ? tok[3].text : std::string();
    if (state != "down" && state != "up" && state != "tap") {
      error = "key " + tok[2].text + " needs 'down', 'up' or 'tap'";
      return false;
    }
    ev.kind = state == "down" ? ScriptEvent::Kind::KeyDown
              : state == "up" ? ScriptEvent::Kind::KeyUp
                              : ScriptEvent::Kind::KeyTap;
    used = 4;
  } else if (verb == "serial") {
    if (tok.size() < 3 || !tok[2].quoted) {
      error = "serial needs a text in double quotes";
      return false;
    }
    ev.kind = ScriptEvent::Kind::Serial;
    ev.text = tok[2].text;
    used = 3;
  } else {
    error = "unknown event " + quote(tok[1]) + " (expected pen, key or serial)";
    return false;
  }
  // The count of tokens taken is also the index of the first one left over: "1 pen up 5" takes 3,
  // so tok[3], the '5', is reported.
  if (tok.size() > used) {
    error = "unexpected " + quote(tok[used]) + " after the event";
    return false;
  }
  return true;
}

}  // namespace

bool parseSeconds(const std::string &text, uint64_t &ns) {
  size_t i = 0;
  uint64_t whole = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    whole = whole * 10 + (uint64_t)(text[i++] - '0');
    // Checked after each digit, so a long row of digits is refused before whole can wrap.
    if (whole > kMaxSeconds) return false;
  }
  const bool hasWhole = i > 0;
  uint64_t fraction = 0, scale = kNsPerSecond;
  bool hasFraction = false;
  if (i < text.size() && text[i] == '.') {
    for (i++; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
      hasFraction = true;
      // For ".25" scale drops to 100,000,000 and adds 200,000,000, then to 10,000,000 and adds
      // 50,000,000: 250,000,000 ns. After nine digits scale is 1, and further digits are read but
      // add nothing.
      if (scale > 1) {
        scale /= 10;
        fraction += (uint64_t)(text[i] - '0') * scale;
      }
    }
  }
  // Either side of the point may be empty, as in "5." or ".5", but not both; ns is written only on
  // success.
  if (i != text.size() || (!hasWhole && !hasFraction)) return false;
  ns = whole * kNsPerSecond + fraction;
  return true;
}

bool parseScript(const std::string &text, const std::string &name, std::vector<ScriptEvent> &events,
                 std::string &error) {
  events.clear();
  std::vector<ScriptEvent> parsed;
  std::istringstream in(text);
  std::string line;
  // Skipped lines are counted too, so the number in a message matches the script's own lines.
  for (int number = 1; std::getline(in, line); number++) {
    std::vector<Token> tokens;
    std::string what;
    ScriptEvent ev;
    ev.line = number;
    bool ok = tokenize(line, tokens, what);
    if (ok && tokens.empty()) continue;
    ok = ok && parseEvent(tokens, ev, what);
    // Equal times pass, and such events keep their script order.
    if (ok && !parsed.empty() && ev.atNs < parsed.back().atNs) {
      what = "time " + tokens[0].text + " is earlier than the event on line " + std::to_string(parsed.back().line);
      ok = false;
    }
    if (!ok) {
      error = name + ":" + std::to_string(number) + ": " + what;
      return false;
    }
    parsed.push_back(ev);
  }
  events = std::move(parsed);
  return true;
}

bool loadScript(const std::string &path, std::vector<ScriptEvent> &events, std::string &error) {
  // Binary mode leaves the bytes as they are; tokenize() treats the '\r' of a CRLF line end as a
  // blank.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot read the script";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return parseScript(text.str(), path, events, error);
}

}  // namespace sim::frontend
