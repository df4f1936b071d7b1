#!/usr/bin/env node
// Turns the raw figures of bench/run (hyperfine JSON, GNU time's peak memory,
// processbench JSON) into the printed summary and bench/results.md, with a
// description of the machine and the versions of every tool.
//
//   node report.mjs --dir JSON_DIR --out results.md [--runs N] [--warmup N]
//                   [--busy-before P] [--busy-after P] [--im PROGRAM] [--build DIR]

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const args = {};
for (let i = 2; i < process.argv.length; i += 2)
    args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const dir = args.dir;
const sets = ['icons', 'launch'];
const modes = ['both', 'one'];
const tools = ['kelvane', 'sharp', 'magick'];

// ------------------------------------------------------------ figures

const times = {}; // times[set][mode][tool] = { median, mean, stddev, min, max }
for (const set of sets) {
    times[set] = {};
    for (const mode of modes) {
        times[set][mode] = {};
        const data = JSON.parse(readFileSync(path.join(dir, `time-${set}-${mode}.json`), 'utf8'));
        for (const result of data.results)
            times[set][mode][result.command] = result;
    }
}
// The largest of the runs: the target is a ceiling.
const rssKiB = (set, mode, tool) => Math.max(...readFileSync(path.join(dir, `rss-${set}-${mode}-${tool}`), 'utf8')
    .trim().split('\n').map(Number));
const memRuns = readFileSync(path.join(dir, 'rss-icons-both-kelvane'), 'utf8').trim().split('\n').length;
const placements = ['split', 'same']
    .filter((p) => existsSync(path.join(dir, `process-${p}.json`)))
    .map((p) => JSON.parse(readFileSync(path.join(dir, `process-${p}.json`), 'utf8')));
const placementName = (r) => (r.placement === 'split' ? 'two cores' : r.placement === 'same' ? 'one core' : 'unpinned');
const outputBytes = (set, tool) => Number(readFileSync(path.join(dir, `bytes-${set}-${tool}`), 'utf8').trim());
// The files sharp writes too: kelvane's launch set has more.
const commonBytes = (set, tool) => Number(readFileSync(path.join(dir, `common-bytes-${set}-${tool}`), 'utf8').trim());
const settingBytes = (set, setting) => commonBytes(set, setting === 'default' ? 'kelvane' : `kelvane-${setting}`);
const settings = ['fast', 'default', 'small'];
// The encoder against Qt's writer: wall time and bytes (pngbench), instructions (callgrind).
const pngTimes = existsSync(path.join(dir, 'png-time.json'))
    ? JSON.parse(readFileSync(path.join(dir, 'png-time.json'), 'utf8')) : [];
const encoders = ['qt', ...settings];
const png = (set, encoder) => pngTimes.find((r) => r.set === set && r.encoder === encoder);
const instructions = (set, encoder) => {
    const file = path.join(dir, `png-instructions-${set}-${encoder}`);
    return existsSync(file) ? Number(readFileSync(file, 'utf8').trim()) : NaN;
};
const fileCount = (set) => existsSync(path.join(dir, `${set}-files`))
    ? readFileSync(path.join(dir, `${set}-files`), 'utf8').trim() : '?';

// kelvane's icons: "all", and "all" with every current set.
const currentRuns = ['all', 'current'];
const currentTimes = {}; // currentTimes[mode][run]
for (const mode of modes) {
    currentTimes[mode] = {};
    const data = JSON.parse(readFileSync(path.join(dir, `time-current-${mode}.json`), 'utf8'));
    for (const result of data.results)
        currentTimes[mode][result.command] = result;
}
const currentFiles = (name) => Number(readFileSync(path.join(dir, `current-files-${name}`), 'utf8').trim());
const currentRss = (name) => Math.max(...readFileSync(path.join(dir, `rss-current-${name}`), 'utf8')
    .trim().split('\n').map(Number));

// ------------------------------------------------------------ machine

function run(program, argv) {
    try {
        return execFileSync(program, argv, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
    } catch {
        return '';
    }
}
const cpuinfo = readFileSync('/proc/cpuinfo', 'utf8');
const cpuField = (name) => (cpuinfo.match(new RegExp(`^${name}\\s*:\\s*(.*)$`, 'm')) || [])[1] || '';
const cpuFlags = cpuField('flags').split(/\s+/);
const cpuModel = `${cpuField('model name') || os.cpus()[0]?.model || 'unknown'} (family ${cpuField('cpu family')}, model ${cpuField('model')}, ${cpuField('cpu MHz')} MHz${['avx2', 'avx512f'].filter((f) => cpuFlags.includes(f)).map((f) => `, ${f.toUpperCase()}`).join('')})`;
const memTotalKiB = Number((readFileSync('/proc/meminfo', 'utf8').match(/^MemTotal:\s+(\d+)/m) || [])[1] || 0);
const osRelease = (readFileSync('/etc/os-release', 'utf8').match(/^PRETTY_NAME="?(.*?)"?$/m) || [])[1] || os.type();
const require = createRequire(import.meta.url);
const sharp = require('sharp');
const imVersion = (run(args.im || 'convert', ['-version']).match(/Version: ImageMagick (\S+)/) || [])[1] || 'unknown';
const buildDir = args.build || 'build';
const cache = existsSync(path.join(buildDir, 'CMakeCache.txt')) ? readFileSync(path.join(buildDir, 'CMakeCache.txt'), 'utf8') : '';
const buildType = (cache.match(/^CMAKE_BUILD_TYPE:\w+=(.*)$/m) || [])[1] || 'unknown';
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const commit = run('git', ['-C', root, 'rev-parse', '--short', 'HEAD']);
const dirty = run('git', ['-C', root, 'status', '--porcelain', '--', 'src', 'host']) ? ' with uncommitted changes in src/ or host/' : '';
const machine = [
    ['CPU', `${cpuModel}, ${os.cpus().length} logical cores (nproc ${run('nproc', []) || '?'})`],
    ['RAM', `${(memTotalKiB / 1024 / 1024).toFixed(1)} GiB`],
    ['OS', `${osRelease}, kernel ${os.release()}`],
    ['Qt', run('pkg-config', ['--modversion', 'Qt5Core']) || 'unknown'],
    ['kelvane', `${run(path.join(buildDir, 'bin', 'kelvane'), ['--version']) || 'unknown'}, commit ${commit || 'unknown'}${dirty}, ${buildType} build in ${buildDir}`],
    ['sharp', `${sharp.versions.sharp} (libvips ${sharp.versions.vips}), Node.js ${process.versions.node}, default concurrency ${sharp.concurrency()}, UV_THREADPOOL_SIZE ${process.env.UV_THREADPOOL_SIZE || '4 (default)'}`],
    ['ImageMagick', `${imVersion} (${args.im || 'convert'})`],
    ['hyperfine', run('hyperfine', ['--version']).replace(/^hyperfine\s*/, '') || 'unknown'],
    ['date', new Date().toISOString().replace(/\.\d+Z$/, 'Z')],
];
const busyBefore = Number(args['busy-before'] || 0);
const busyAfter = Number(args['busy-after'] || 0);
const shared = busyBefore >= 10 || busyAfter >= 10;
const notes = [];
notes.push(shared
    ? `The machine was shared: ${busyBefore}% of its CPU time was taken by other work just before the run and ${busyAfter}% just after, so figures may be noisy.`
    : `Other work took ${busyBefore}% of the CPU just before the run and ${busyAfter}% just after.`);
if (process.env.BENCH_NOTE)
    notes.push(process.env.BENCH_NOTE);

// ------------------------------------------------------------ tables

const ms = (s) => (s * 1000).toFixed(0);
const mib = (kib) => (kib / 1024).toFixed(1);
const ratio = (a, b) => (a / b).toFixed(2);
const modeName = { both: 'both cores', one: 'one core' };

const timeRows = [];
for (const set of sets) {
    for (const mode of modes) {
        const t = times[set][mode];
        timeRows.push([
            `${set} (${fileCount(set)} files)`, modeName[mode],
            ...tools.map((tool) => `${ms(t[tool].median)} ± ${ms(t[tool].stddev ?? 0)}`),
            ratio(t.kelvane.median, t.sharp.median),
            `${ratio(t.magick.median, t.kelvane.median)}x`,
        ]);
    }
}
const memRows = [];
for (const set of sets)
    for (const mode of modes)
        memRows.push([set, modeName[mode], ...tools.map((tool) => mib(rssKiB(set, mode, tool)))]);

const sizeRows = sets.map((set) => [set, ...tools.map((tool) => (outputBytes(set, tool) / 1e6).toFixed(2))]);
const settingRows = sets.map((set) => [set, ...settings.map((c) => (settingBytes(set, c) / 1e6).toFixed(2)),
    (commonBytes(set, 'sharp') / 1e6).toFixed(2), ...settings.map((c) => ratio(settingBytes(set, c), commonBytes(set, 'sharp')))]);
const encoderRows = sets.flatMap((set) => encoders.filter((e) => png(set, e)).map((e) => [
    `${set} (${png(set, e).files} pictures)`, e === 'qt' ? "Qt's writer" : e, png(set, e).ms.toFixed(0),
    (instructions(set, e) / 1e9).toFixed(2), png(set, e).bytes.toLocaleString('en-US'),
    ratio(png(set, e).ms, png(set, 'qt').ms), ratio(instructions(set, e), instructions(set, 'qt')),
    (png(set, e).bytes / png(set, 'qt').bytes).toFixed(3)]));
const processRowsOf = (results) => results.cases.map((c) => [
    c.case, c.raw_mb_per_s.toFixed(0), c.decoded_mb_per_s.toFixed(0), c.buffered_mb_per_s.toFixed(0),
    `${(c.buffered_seconds * 1000).toFixed(0)}`, `${(100 * c.buffered_mb_per_s / c.raw_mb_per_s).toFixed(1)}%`,
]);
const lineMB = (results, i) => Math.round(results.cases[i].bytes / 1e6);

// Columns of figures (a unit in the header) are aligned right.
function table(header, rows) {
    const figures = (h) => /(ms|MB|MiB|MB\/s|\/raw|\/sharp|\/kelvane|\/Qt|bytes|\(10\^9\))$/.test(h);
    const lines = [`| ${header.join(' | ')} |`, `|${header.map((h) => (figures(h) ? '---:' : '---')).join('|')}|`];
    for (const row of rows)
        lines.push(`| ${row.join(' | ')} |`);
    return lines.join('\n');
}
function plain(header, rows) {
    const all = [header, ...rows];
    const widths = header.map((_, i) => Math.max(...all.map((r) => String(r[i]).length)));
    return all.map((r) => r.map((cell, i) => (i < 1 ? String(cell).padEnd(widths[i]) : String(cell).padStart(widths[i])))
        .join('  ')).join('\n');
}

const timeHeader = ['set', 'mode', 'kelvane ms', 'sharp ms', 'ImageMagick ms', 'kelvane/sharp', 'ImageMagick/kelvane'];
const memHeader = ['set', 'mode', 'kelvane MiB', 'sharp MiB', 'ImageMagick MiB'];
const sizeHeader = ['set', 'kelvane MB', 'sharp MB', 'ImageMagick MB'];
const settingHeader = ['set', 'fast MB', 'default MB', 'small MB', 'sharp MB', 'fast/sharp', 'default/sharp', 'small/sharp'];
const encoderHeader = ['set', 'encoder', 'ms', 'instructions (10^9)', 'bytes', 'time/Qt', 'instructions/Qt', 'bytes/Qt'];
const processHeader = ['case', 'raw MB/s', 'decoded MB/s', 'buffered MB/s', 'buffered ms', 'buffered/raw'];
const currentHeader = ['run', 'files', 'both cores ms', 'one core ms', 'peak MiB'];
const currentName = { all: 'icons all', current: 'icons all + every current set' };
const currentRows = currentRuns.map((name) => [
    currentName[name], String(currentFiles(name)),
    ...modes.map((mode) => `${ms(currentTimes[mode][name].median)} ± ${ms(currentTimes[mode][name].stddev ?? 0)}`),
    mib(currentRss(name)),
]);
const fileGrowth = currentFiles('current') / currentFiles('all');
const timeGrowth = (mode) => currentTimes[mode].current.median / currentTimes[mode].all.median;

// ------------------------------------------------------------ targets

const t = times;
const kelvaneRss = Math.max(...sets.flatMap((set) => modes.map((mode) => rssKiB(set, mode, 'kelvane'))));
const imSpeedups = sets.flatMap((set) => modes.map((mode) => ({
    set, mode, value: t[set][mode].magick.median / t[set][mode].kelvane.median })));
const lowestIm = imSpeedups.reduce((a, b) => (b.value < a.value ? b : a));
const shares = placements.flatMap((r) => r.cases.map((c) => ({
    placement: placementName(r), name: c.case, share: c.buffered_mb_per_s / c.raw_mb_per_s })));
const lineRatios = placements.map((r) => ({ placement: placementName(r), ratio: r.line_time_ratio }));
const verdict = (ok) => (ok ? 'met' : '**not met**');
const within = (set, mode, limit) => t[set][mode].kelvane.median <= limit * t[set][mode].sharp.median;
const encoderRatio = (set, e, what) => (what === 'ms' ? png(set, e).ms / png(set, 'qt').ms
    : what === 'bytes' ? png(set, e).bytes / png(set, 'qt').bytes : instructions(set, e) / instructions(set, 'qt'));
const encoderMeasured = pngTimes.length > 0;
const targets = [
    ['launch set ≤ 0.8 of sharp\'s time, both cores each',
     ratio(t.launch.both.kelvane.median, t.launch.both.sharp.median), verdict(within('launch', 'both', 0.8))],
    ['launch set ≤ sharp\'s time, one core each',
     ratio(t.launch.one.kelvane.median, t.launch.one.sharp.median), verdict(within('launch', 'one', 1.0))],
    ['icon set ≤ 0.5 of sharp\'s time, one core each',
     ratio(t.icons.one.kelvane.median, t.icons.one.sharp.median), verdict(within('icons', 'one', 0.5))],
    ['icon set ≤ 0.8 of sharp\'s time, both cores each',
     ratio(t.icons.both.kelvane.median, t.icons.both.sharp.median), verdict(within('icons', 'both', 0.8))],
    ['launch pictures at the default setting ≤ 0.55 of sharp\'s bytes (the files both write)',
     ratio(settingBytes('launch', 'default'), commonBytes('launch', 'sharp')),
     verdict(settingBytes('launch', 'default') <= 0.55 * commonBytes('launch', 'sharp'))],
    ['icons at the default setting no larger than sharp\'s',
     ratio(settingBytes('icons', 'default'), commonBytes('icons', 'sharp')),
     verdict(settingBytes('icons', 'default') <= commonBytes('icons', 'sharp'))],
    ['fast never larger than sharp\'s files',
     sets.map((set) => `${set} ${ratio(settingBytes(set, 'fast'), commonBytes(set, 'sharp'))}`).join(', '),
     verdict(sets.every((set) => settingBytes(set, 'fast') <= commonBytes(set, 'sharp')))],
    ...(encoderMeasured ? [
        ['encoder at default: at most half of Qt\'s writer\'s time',
         sets.map((set) => `${set} ${encoderRatio(set, 'default', 'ms').toFixed(2)} (instructions ${encoderRatio(set, 'default', 'instructions').toFixed(2)})`).join(', '),
         verdict(sets.every((set) => encoderRatio(set, 'default', 'ms') <= 0.5))],
        ['encoder at default: within 5% of Qt\'s writer\'s bytes',
         sets.map((set) => `${set} ${encoderRatio(set, 'default', 'bytes').toFixed(3)}`).join(', '),
         verdict(sets.every((set) => encoderRatio(set, 'default', 'bytes') <= 1.05))],
        ['encoder at small: at least 8% smaller than Qt\'s writer',
         sets.map((set) => `${set} ${encoderRatio(set, 'small', 'bytes').toFixed(3)}`).join(', '),
         verdict(sets.every((set) => encoderRatio(set, 'small', 'bytes') <= 0.92))],
    ] : []),
    ['icon set ≤ 0.75 of sharp\'s time, one core each',
     `${ratio(t.icons.one.kelvane.median, t.icons.one.sharp.median)}`,
     verdict(t.icons.one.kelvane.median <= 0.75 * t.icons.one.sharp.median)],
    ['launch set ≤ sharp\'s time, both cores each',
     `${ratio(t.launch.both.kelvane.median, t.launch.both.sharp.median)} (one core: ${ratio(t.launch.one.kelvane.median, t.launch.one.sharp.median)}, reported only)`,
     verdict(t.launch.both.kelvane.median <= t.launch.both.sharp.median)],
    ['≥ 3.5x faster than ImageMagick, icon and launch sets',
     imSpeedups.map((s) => `${s.set} ${modeName[s.mode]} ${s.value.toFixed(2)}x`).join(', '),
     verdict(lowestIm.value >= 3.5)],
    ['kelvane peak memory < 80 MB',
     `${mib(kelvaneRss)} MiB = ${(kelvaneRss * 1024 / 1e6).toFixed(1)} MB (largest of all its runs)`,
     kelvaneRss * 1024 < 80e6 ? 'met'
         : kelvaneRss < 80 * 1024 ? '**met only if MB means MiB** (not met in 10^6 bytes)' : '**not met**'],
    ['icons: every current set added grows the time no more than the files',
     `files ${fileGrowth.toFixed(2)}x; time ${modes.map((mode) => `${modeName[mode]} ${timeGrowth(mode).toFixed(2)}x`).join(', ')}`,
     verdict(modes.every((mode) => timeGrowth(mode) <= fileGrowth))],
    ['buffered output ≥ 90% of the raw pipe\'s throughput',
     shares.map((x) => `${x.placement}, ${x.name.replace(/, .*/, '')}: ${(100 * x.share).toFixed(1)}%`).join('; '),
     verdict(shares.every((x) => x.share >= 0.9))],
    ['buffered output linear in line length (time ratio near 2 for twice the line)',
     lineRatios.map((x) => `${x.placement}: ${x.ratio.toFixed(2)}`).join(', '),
     verdict(lineRatios.every((x) => x.ratio >= 1.7 && x.ratio <= 2.3))],
];

// ------------------------------------------------------------ output

console.log('== Summary (medians)');
console.log(plain(timeHeader, timeRows));
console.log();
console.log(plain(memHeader, memRows));
console.log();
console.log(plain(sizeHeader, sizeRows));
console.log();
console.log(plain(settingHeader, settingRows));
console.log();
if (encoderMeasured) {
    console.log(plain(encoderHeader, encoderRows));
    console.log();
}
console.log(plain(currentHeader, currentRows));
console.log();
for (const r of placements) {
    console.log(`process output, ${r.where}:`);
    console.log(plain(processHeader, processRowsOf(r)));
    console.log();
}
console.log('targets:');
for (const [target, measured, result] of targets)
    console.log(`  ${target}: ${result.replace(/\*/g, '')}\n      ${measured}`);
for (const note of notes)
    console.log(`note: ${note}`);

const md = `# Benchmark results

Generated by \`make bench\` (bench/run); do not edit by hand.

## Machine

${machine.map(([k, v]) => `- **${k}**: ${v}`).join('\n')}

${notes.map((n) => `> ${n}`).join('\n>\n')}

## App icons and launch pictures

The same inputs for every tool: one 1024 x 1024 8-bit RGBA PNG with
transparency, made by ImageMagick in a scratch folder. Icons:
the full set of all five platforms (Android, iOS with Contents.json, Windows
Runtime, Windows ICO of 16/32/64/96, macOS ICNS with one 512 x 512 PNG).
Launch pictures: every platform's set with an icon on colour #1a3f8c (Android
splash, iOS launch screen folder and legacy launch image set with
Contents.json, Windows Runtime splash, installer). Before timing, every
tool's output was checked to have the same relative file names, pixel sizes
and bits per channel as kelvane's (and the same Contents.json content); each
tool writes PNG at its default compression. kelvane's launch run also writes
the screens current Android and iOS draw themselves (the android-12 theme
with its drawables, the ios-storyboard storyboard and catalogue), which the
peers do not make: they are left out of the check, and kelvane's times
include them.

- kelvane: \`kelvane icons all\` / \`kelvane launch all\`.
- sharp: bench/peers/sharp-assets.mjs, source decoded once, one job per file;
  both cores: all jobs at once on sharp's thread pool (libuv's worker
  threads) at sharp's default per-image concurrency; one core:
  \`sharp.concurrency(1)\`, jobs one after the other.
- ImageMagick: bench/peers/magick-assets.sh, one \`convert\` per platform that
  reads the source once and writes every file with \`-write\`; both cores: the
  platforms as concurrent commands (and ImageMagick's own threads); one core:
  the platforms in turn with \`MAGICK_THREAD_LIMIT=1\`.
- One core: every command under \`taskset -c 0\`.

Wall time, median ± standard deviation of ${args.runs || '?'} runs after ${args.warmup || '?'} warm-up (hyperfine, no shell), process start to exit:

${table(timeHeader, timeRows)}

kelvane/sharp below 1 means kelvane is faster; ImageMagick/kelvane is how many
times faster kelvane is than ImageMagick.

Peak memory (GNU time, maximum resident set size, MiB = 2^20 bytes; for the
ImageMagick script, the largest of its processes), the largest of ${memRuns} runs each:

${table(memHeader, memRows)}

Total size of the files written (MB = 10^6 bytes; each tool at its default
PNG compression):

${table(sizeHeader, sizeRows)}

kelvane's files at each of its compression settings (\`--compression\`),
against sharp's at its default; the files both write (MB = 10^6 bytes):

${table(settingHeader, settingRows)}
${encoderMeasured ? `
## The PNG encoder

The pictures of kelvane's two sets (as written above), decoded and handed
to each encoder in the layout the sets draw them in (QPixmap's: 32-bit RGB,
or premultiplied ARGB), encoded in one process on one core
(bench/pngbench.cpp under \`taskset -c 0\`; every file decoded again and
checked to hold the same pixels as the picture): Qt's PNG writer, which the
sets used before, and kelvane's encoder at each setting. Wall time is the
median of ${args.runs || '?'} runs over all pictures of a set; instructions are counted by
callgrind over one pass (\`valgrind --tool=callgrind\`, encoding only), and
do not depend on what else the machine runs.

${table(encoderHeader, encoderRows)}
` : ''}
## The current icon sets

kelvane alone, on the same source: \`kelvane icons all\`, and the same run
with every current set added (\`kelvane icons all,android-adaptive,ios-universal,macos-appiconset,windows-full,msix,macos-full,web\`).
The added sets share the pictures the run has scaled and encoded already
(each distinct picture is scaled and encoded once per run), so the time
should grow by no more than the number of files. Median ± standard
deviation of ${args.runs || '?'} runs after ${args.warmup || '?'} warm-up; peak memory the largest of ${memRuns} runs:

${table(currentHeader, currentRows)}

Files ${fileGrowth.toFixed(2)}x, time ${modes.map((mode) => `${timeGrowth(mode).toFixed(2)}x with ${modeName[mode]}`).join(' and ')}.

## Process output

\`Process\` (AppProcess) with bufferedStandardOutput on, counting what its
standardOutput signal delivers, against a plain QProcess reading
readAllStandardOutput() raw, on the same producer (bench/processbench.cpp;
median of ${placements[0]?.runs} runs, ${2 * (placements[0]?.runs || 0)} for the long line; MB = 10^6 bytes).
"decoded" is the raw reader that also turns each chunk into a QString
(QString::fromUtf8), for reference. Reader and producer are pinned: the raw
pipe moves several times more when both share one core than across two, and
left alone the scheduler picks either from one run to the next.
${placements.map((r) => `
${placementName(r)[0].toUpperCase()}${placementName(r).slice(1)} (${r.where}):

${table(processHeader, processRowsOf(r))}

The ${lineMB(r, 2)} MB line takes ${r.line_time_ratio.toFixed(2)}x the time of the ${lineMB(r, 1)} MB line (2.0 is linear).
`).join('')}
## Targets

${table(['target', 'measured', 'verdict'], targets)}
`;
writeFileSync(args.out, md);
console.log(`\nwrote ${args.out}`);
