#!/usr/bin/env python3
"""The man page lumora(1), written from `lumora --help` so the two never disagree.

manpage.py LUMORA VERSION OUT: the usage becomes the synopsis, each command a tagged
paragraph with its options, each variable of "environment:" one of ENVIRONMENT."""
import subprocess
import sys


def roff(text):
    """Text safe in a roff line: backslashes and hyphens escaped, no leading dot or quote."""
    text = text.replace('\\', '\\e').replace('-', '\\-')
    return '\\&' + text if text[:1] in ('.', "'") else text


def sections(help_text):
    """The usage lines, then {heading: lines} of the indented sections after them."""
    usage, parts, current = [], {}, None
    for line in help_text.splitlines():
        if line and not line[0].isspace() and line.endswith(':'):
            current = line[:-1]
            parts[current] = []
        elif current is None:
            if line.strip():
                usage.append(line.strip().removeprefix('usage: '))
        elif line.strip():
            parts[current].append(line)
    return usage, parts


def entries(lines):
    """(first line, continuation lines) for each entry: an entry starts at two spaces."""
    out = []
    for line in lines:
        if line.startswith('  ') and not line.startswith('   '):
            out.append([line.strip(), []])
        elif out:
            out[-1][1].append(line.strip())
    return out


def main():
    exe, version, path = sys.argv[1:4]
    help_text = subprocess.run([exe, '--help'], check=True, capture_output=True, text=True).stdout
    usage, parts = sections(help_text)
    missing = {'commands', 'environment'} - parts.keys()
    if missing:
        sys.exit(f'manpage.py: --help has no {", ".join(sorted(missing))} section')
    page = [f'.TH LUMORA 1 "" "Lumora {version}" "User Commands"',
            '.SH NAME', 'lumora \\- themed home\\-screen icons',
            '.SH SYNOPSIS', '.nf']
    page += [roff(u) for u in usage]
    page += ['.fi', '.SH DESCRIPTION',
             'Lumora themes a phone\'s or tablet\'s home screen: pick a theme, keep a list of your apps, '
             'and Lumora renders one square themed picture per app. Without a command it opens its window; '
             'a command runs without one, prints errors to standard error and exits non\\-zero when it '
             'could not do all it says.',
             '.SH COMMANDS']
    for first, more in entries(parts['commands']):
        name, _, rest = first.partition(' ')
        page += ['.TP', f'\\fB{roff(name)}\\fR', roff(' '.join([f'lumora {name}', rest] + more))]
    page.append('.SH ENVIRONMENT')
    page.append('An option given on the command line wins over its variable.')
    for first, more in entries(parts['environment']):
        name, _, rest = first.partition(' ')
        page += ['.TP', f'\\fB{roff(name)}\\fR', roff(rest.strip())] + [roff(m) for m in more]
    page += ['.SH SEE ALSO', '\\fBlumora screenshot \\-\\-help\\fR and each command\'s \\fB\\-\\-help\\fR.']
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(page) + '\n')


if __name__ == '__main__':
    main()
