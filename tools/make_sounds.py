#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/audio/ (mono, 22050 Hz, 16-bit WAV).

Standard library only, with a fixed random seed, so the committed files can be rebuilt
byte for byte:  python3 tools/make_sounds.py [OUTPUT_DIR]

Each clip is built from a few plain pieces: oscillators, filtered noise, envelopes and short
grains scattered in time. Music loops render into a ring, so note tails wrap round and the
loop joins without a click.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- building blocks --------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst starting at `at` seconds (wrapping round the end for loops)."""
    start = int(at * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain
    return dst


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of time."""
    out, y = [], 0.0
    for i, v in enumerate(x):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, centre, q=2.0):
    """RBJ biquad band-pass (constant peak gain); centre may be a function of time."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        f = centre(i / RATE) if callable(centre) else centre
        f = min(max(f, 20.0), RATE * 0.45)
        w = TAU * f / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def tone(seconds, freq, partials=((1, 1.0),), phase=0.0):
    """Sum of harmonics; freq may be a function of time (its phase is integrated)."""
    out, ph = [], phase
    for i in range(int(seconds * RATE)):
        f = freq(i / RATE) if callable(freq) else freq
        ph += TAU * f / RATE
        out.append(sum(g * math.sin(k * ph) for k, g in partials))
    return out


def saw_partials(n):
    return tuple((k, (1.0 if k % 2 else -1.0) / k) for k in range(1, n + 1))


def square_partials(n):
    return tuple((k, 1.0 / k) for k in range(1, n + 1, 2))


def envelope(x, attack, decay, shape=None):
    """Linear attack then exponential decay with time constant `decay` seconds."""
    out = []
    for i, v in enumerate(x):
        t = i / RATE
        g = t / attack if t < attack else math.exp(-(t - attack) / decay)
        if shape:
            g *= shape(t)
        out.append(v * g)
    return out


def adsr(x, a, d, s, r):
    n = len(x)
    total = n / RATE
    out = []
    for i, v in enumerate(x):
        t = i / RATE
        if t < a:
            g = t / a
        elif t < a + d:
            g = 1.0 - (1.0 - s) * (t - a) / d
        else:
            g = s
        if t > total - r:
            g *= max(0.0, (total - t) / r)
        out.append(v * g)
    return out


def normalise(x, peak=0.9):
    top = max(1e-9, max(abs(v) for v in x))
    return [v * peak / top for v in x]


def fade_edges(x, seconds=0.004):
    n = min(len(x) // 2, int(seconds * RATE))
    for i in range(n):
        g = i / n
        x[i] *= g
        x[-1 - i] *= g
    return x


def make_loop(x, seconds, crossfade=0.05):
    """Folds the part of x past `seconds` back over its start, so the end runs into the start."""
    n, f = int(seconds * RATE), int(crossfade * RATE)
    out = x[:n]
    for i in range(f):
        g = i / f
        out[i] = x[i] * g + x[n + i] * (1.0 - g)
    return out


def soft_clip(x, drive=1.0):
    return [math.tanh(v * drive) for v in x]


def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2.0 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12.0)


# --- the clips --------------------------------------------------------------------------------

def crunchy_break(rng):
    """Something snapping and crumbling: a dull knock, then a cluster of dry cracks."""
    out = silence(0.6)
    knock = envelope(lowpass(noise(0.12, rng), 300.0), 0.002, 0.03)
    mix_into(out, knock, 0.0, 1.5)
    t = 0.0
    while t < 0.45:
        grain = envelope(noise(rng.uniform(0.004, 0.02), rng), 0.0005, rng.uniform(0.002, 0.008))
        grain = bandpass(grain, rng.uniform(900.0, 4200.0), 1.5)
        mix_into(out, grain, t, rng.uniform(0.5, 1.6) * math.exp(-t * 5.0))
        t += rng.expovariate(1.0 / 0.018) * (1.0 + t * 3.0)
    return fade_edges(normalise(soft_clip(out, 1.5)))


def win_break(rng):
    """The win: the crunch with a heavy thump under it, pressed loud, then a bright sting (a major
    chord stab that rises an octave, over a shimmer) that says "done!"."""
    n = 1.2
    out = silence(n)
    thump = envelope(tone(0.35, lambda t: 50.0 + 90.0 * math.exp(-t * 18.0), ((1, 1.0), (2, 0.25))), 0.002, 0.09)
    mix_into(out, thump, 0.0, 1.4)
    mix_into(out, crunchy_break(rng), 0.0, 1.0)
    stab = silence(1.1)
    for k, name in enumerate(("C5", "E5", "G5", "C6")):
        f = note_hz(name)
        glide = lambda t, f=f: f * (1.0 + 0.06 * min(t / 0.05, 1.0))
        voice = envelope(tone(1.1, glide, saw_partials(10), phase=rng.uniform(0, TAU)), 0.006, 0.16)
        mix_into(stab, lowpass(voice, lambda t: 1500.0 + 5000.0 * math.exp(-t * 6.0)), 0.0, 0.5 - 0.06 * k)
    zing = envelope(tone(0.3, lambda t: 1046.5 * 2.0 ** min(t / 0.12, 1.0), ((1, 1.0), (2, 0.3))), 0.003, 0.09)
    mix_into(stab, zing, 0.0, 0.35)
    shimmer = envelope(highpass(noise(0.7, rng), 6000.0), 0.01, 0.18)
    mix_into(stab, shimmer, 0.0, 0.25)
    mix_into(out, stab, 0.09, 0.9)
    return fade_edges(normalise(soft_clip(normalise(out), 2.2), 0.95), 0.01)


def pick_blip(rng):
    """A short, friendly rising blip."""
    x = tone(0.09, lambda t: 620.0 + 9000.0 * t, square_partials(5))
    return fade_edges(normalise(envelope(x, 0.003, 0.025)))


def ui_click(rng):
    """A soft, rounded tap for interface buttons: a short woody knock with a hint of pitch."""
    x = tone(0.06, lambda t: 1100.0 - 4000.0 * t, ((1, 1.0), (2, 0.25)))
    x = envelope(x, 0.0015, 0.012)
    knock = envelope(bandpass(noise(0.01, rng), 2400.0, 3.0), 0.0003, 0.003)
    mix_into(x, knock, 0.0, 0.5)
    return fade_edges(normalise(x, 0.6))


def gun_shot(rng):
    """A crack of broadband noise over a falling low boom, with a short room tail."""
    crack = envelope(highpass(noise(0.08, rng), 1200.0), 0.0005, 0.012)
    boom = envelope(tone(0.35, lambda t: 40.0 + 110.0 * math.exp(-t * 25.0)), 0.001, 0.08)
    tail = envelope(lowpass(noise(0.5, rng), 1800.0), 0.002, 0.12)
    out = silence(0.55)
    mix_into(out, crack, 0.0, 2.5)
    mix_into(out, boom, 0.0, 0.5)
    mix_into(out, bandpass(tail, 900.0, 0.8), 0.0, 1.2)
    return fade_edges(normalise(soft_clip(out, 2.0)))


def explosion(rng):
    """A blast: sharp onset, then a long rumble that darkens as it dies away."""
    n = 1.8
    body = lowpass(noise(n, rng), lambda t: 200.0 + 2600.0 * math.exp(-t * 3.0))
    body = lowpass(body, 900.0)
    body = envelope(body, 0.004, 0.45, lambda t: 1.0 + 0.25 * math.sin(TAU * 7.0 * t))
    thump = envelope(tone(0.6, lambda t: 30.0 + 60.0 * math.exp(-t * 8.0)), 0.002, 0.18)
    debris = silence(n)
    for _ in range(40):
        t = rng.uniform(0.05, 1.2)
        g = envelope(bandpass(noise(0.015, rng), rng.uniform(600.0, 2500.0), 2.0), 0.0005, 0.004)
        mix_into(debris, g, t, 0.35 * math.exp(-t * 1.5))
    out = silence(n)
    mix_into(out, body, 0.0, 3.0)
    mix_into(out, thump, 0.0, 1.0)
    mix_into(out, debris, 0.0, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.6)), 0.03)


def splash(rng):
    """Water: a rushing burst that opens up and settles, with bubbles popping after it."""
    n = 0.9
    rush = bandpass(noise(n, rng), lambda t: 700.0 + 3500.0 * math.exp(-((t - 0.08) ** 2) / 0.01), 0.9)
    rush = envelope(rush, 0.015, 0.16)
    out = silence(n)
    mix_into(out, rush, 0.0, 2.0)
    for _ in range(18):
        t = rng.uniform(0.08, 0.75)
        f0 = rng.uniform(350.0, 1100.0)
        bubble = envelope(tone(0.04, lambda s, f0=f0: f0 * (1.0 + 12.0 * s)), 0.001, 0.01)
        mix_into(out, bubble, t, rng.uniform(0.1, 0.35) * math.exp(-t * 2.0))
    return fade_edges(normalise(out), 0.01)


def electric_buzz(rng):
    """Mains hum with a harsh edge and irregular arcing crackle; loops."""
    n = 1.05
    hum = tone(n, 100.0, saw_partials(30))
    hum = highpass([math.tanh(3.0 * v) for v in hum], 250.0)
    arcs = [0.0] * int(n * RATE)
    i = 0
    while i < len(arcs):
        length = int(rng.uniform(0.005, 0.05) * RATE)
        if rng.random() < 0.5:
            for k in range(min(length, len(arcs) - i)):
                arcs[i + k] = rng.uniform(-1.0, 1.0)
        i += length
    arcs = highpass(arcs, 2500.0)
    out = [0.6 * h + 0.4 * a for h, a in zip(hum, arcs)]
    return normalise(make_loop(out, 1.0), 0.8)


def fire_crackle(rng):
    """A soft roar under sharp wood crackles and a few pops; loops."""
    n = 1.65
    roar = highpass(lowpass(lowpass(noise(n, rng), 600.0), 600.0), 80.0)
    roar = [v * (0.8 + 0.2 * math.sin(TAU * 1.3 * i / RATE)) for i, v in enumerate(roar)]
    out = [3.0 * v for v in roar]
    for _ in range(70):
        t = rng.uniform(0.0, n)
        click = envelope(highpass(noise(0.006, rng), 2000.0), 0.0002, rng.uniform(0.0008, 0.003))
        mix_into(out, click, t, rng.uniform(0.6, 1.6), wrap=True)
    for _ in range(5):
        t = rng.uniform(0.0, n)
        pop = envelope(bandpass(noise(0.03, rng), rng.uniform(400.0, 900.0), 3.0), 0.001, 0.01)
        mix_into(out, pop, t, 1.5, wrap=True)
    return normalise(make_loop(out, 1.6), 0.8)


def circular_saw(rng):
    """A motor whine with a gritty cutting edge that wavers as it bites."""
    n = 1.3
    bite = lambda t: 1.0 + 0.04 * math.sin(TAU * 3.0 * t) - 0.06 * math.exp(-((t - 0.7) ** 2) / 0.02)
    motor = tone(n, lambda t: 180.0 * bite(t), saw_partials(25))
    whine = tone(n, lambda t: 2700.0 * bite(t), ((1, 1.0), (2, 0.3)))
    grit = bandpass(noise(n, rng), 3500.0, 1.0)
    out = [0.5 * m + 0.45 * w + 0.5 * g for m, w, g in zip(motor, whine, grit)]
    return fade_edges(normalise(adsr(soft_clip(out, 1.5), 0.05, 0.1, 0.9, 0.1)), 0.01)


def pop(rng):
    """A cork or bubble pop: a click and a quick falling tone."""
    x = tone(0.12, lambda t: 200.0 + 900.0 * math.exp(-t * 60.0), ((1, 1.0), (2, 0.2)))
    x = envelope(x, 0.0008, 0.025)
    click = envelope(highpass(noise(0.004, rng), 3000.0), 0.0002, 0.001)
    mix_into(x, click, 0.0, 0.8)
    return fade_edges(normalise(x))


def bell(rng):
    """A struck bell: inharmonic partials, the high ones dying first."""
    f = 523.25
    partials = [(0.5, 0.35, 2.2), (1.0, 1.0, 1.6), (1.19, 0.5, 1.2), (1.5, 0.45, 1.0),
                (2.0, 0.4, 0.8), (2.51, 0.3, 0.5), (2.66, 0.25, 0.4), (3.01, 0.2, 0.3), (4.1, 0.12, 0.2)]
    out = silence(2.0)
    for ratio, gain, decay in partials:
        mix_into(out, envelope(tone(2.0, f * ratio, phase=rng.uniform(0, TAU)), 0.001, decay), 0.0, gain)
    strike = envelope(highpass(noise(0.01, rng), 2000.0), 0.0002, 0.002)
    mix_into(out, strike, 0.0, 0.4)
    return fade_edges(normalise(out), 0.02)


def engine(rng):
    """A small petrol engine idling: firing pulses through an exhaust; loops."""
    n = 1.05
    rpm_hz = 42.0  # firings a second; a whole number of them per loop
    pulses = []
    for i in range(int(n * RATE)):
        t = i / RATE
        ph = (t * rpm_hz) % 1.0
        pulses.append(math.exp(-ph * 14.0) * (1.0 if int(t * rpm_hz) % 2 else 0.8))
    body = highpass(lowpass(lowpass([p + 0.15 * rng.uniform(-1, 1) for p in pulses], 700.0), 700.0), 60.0)
    growl = bandpass(pulses, 320.0, 1.5)
    rattle = bandpass([p * rng.uniform(-1, 1) for p in pulses], 1800.0, 2.0)
    out = [2.0 * b + 1.5 * g + 0.5 * r for b, g, r in zip(body, growl, rattle)]
    return normalise(make_loop(soft_clip(normalise(out), 1.5), 1.0), 0.8)


def whoosh(rng):
    """Air rushing past: filtered noise rising and falling."""
    n = 0.5
    x = bandpass(noise(n, rng), lambda t: 400.0 + 2200.0 * math.sin(math.pi * t / n) ** 2, 1.2)
    x = [v * math.sin(math.pi * i / (n * RATE)) ** 2 for i, v in enumerate(x)]
    return fade_edges(normalise(x, 0.8))


def thud(rng):
    """A heavy soft body hitting the ground."""
    body = envelope(tone(0.3, lambda t: 45.0 + 50.0 * math.exp(-t * 20.0), ((1, 1.0), (2, 0.3))), 0.002, 0.07)
    slap = envelope(lowpass(noise(0.05, rng), 900.0), 0.001, 0.012)
    mix_into(body, slap, 0.0, 1.5)
    return fade_edges(normalise(soft_clip(body, 1.5)))


def squeak(rng):
    """A rubber toy squeezed: a bright nasal tone that bends up with a fast wobble."""
    n = 0.28
    x = tone(n, lambda t: 1300.0 + 900.0 * (t / n) + 60.0 * math.sin(TAU * 32.0 * t),
             ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2)))
    return fade_edges(normalise(adsr(x, 0.02, 0.05, 0.8, 0.06)), 0.01)


def zap(rng):
    """An electric zap: a buzzing tone diving down, with sparks."""
    n = 0.35
    x = tone(n, lambda t: 60.0 + 2400.0 * math.exp(-t * 14.0), saw_partials(12))
    sparks = highpass(noise(n, rng), 3000.0)
    out = [0.7 * a + 0.3 * b * (1.0 if rng.random() < 0.4 else 0.0) for a, b in zip(x, sparks)]
    return fade_edges(normalise(envelope(out, 0.002, 0.12)))


def ding(rng):
    """A bright, clean chime for a win or a coin."""
    out = silence(0.9)
    for ratio, gain, decay in ((1.0, 1.0, 0.35), (2.0, 0.35, 0.2), (3.0, 0.15, 0.1)):
        mix_into(out, envelope(tone(0.9, 1318.5 * ratio), 0.001, decay), 0.0, gain)
    return fade_edges(normalise(out), 0.02)


def cheer(rng):
    """A small crowd: many voiced 'yay's at random pitches over a breathy roar."""
    n = 1.6
    out = silence(n)
    roar = bandpass(noise(n, rng), 1100.0, 0.7)
    mix_into(out, adsr(roar, 0.15, 0.3, 0.7, 0.5), 0.0, 0.6)
    for _ in range(14):
        t0 = rng.uniform(0.0, 0.35)
        length = rng.uniform(0.7, 1.1)
        f0 = rng.uniform(180.0, 420.0)
        voice = tone(length, lambda t, f0=f0: f0 * (1.0 + 0.25 * min(t / 0.15, 1.0)) * (1.0 + 0.02 * math.sin(TAU * 6.0 * t)),
                     saw_partials(20))
        # Two formants sliding from "eh" towards "ay".
        shaped = [a + 0.7 * b for a, b in zip(bandpass(voice, lambda t: 600.0 - 150.0 * t, 5.0),
                                               bandpass(voice, lambda t: 1800.0 + 500.0 * t, 6.0))]
        mix_into(out, adsr(shaped, 0.06, 0.2, 0.7, 0.3), t0, rng.uniform(0.3, 0.6))
    return fade_edges(normalise(out), 0.05)


# --- music loops ------------------------------------------------------------------------------

def kick(rng):
    return envelope(tone(0.25, lambda t: 45.0 + 120.0 * math.exp(-t * 30.0)), 0.001, 0.08)


def snare(rng):
    body = envelope(tone(0.15, 190.0), 0.001, 0.04)
    rattle = envelope(highpass(noise(0.2, rng), 1500.0), 0.001, 0.06)
    return [0.5 * a + 0.8 * b for a, b in zip(body, rattle + [0.0] * (len(body) - len(rattle)))]


def hat(rng):
    return envelope(highpass(noise(0.05, rng), 6000.0), 0.0005, 0.012)


def pluck(freq, seconds, partials, decay):
    return envelope(tone(seconds, freq, partials), 0.004, decay)


def music_loop(rng, bpm, bass, chords, lead, swing=0.0, bright=False):
    """One bar in 4/4 of sixteenth-note steps: drums, a bass line, chord stabs and a lead."""
    beat = 60.0 / bpm
    step = beat / 4.0
    out = silence(4 * beat)
    k, s, h = kick(rng), snare(rng), hat(rng)
    for i in range(16):
        t = i * step + (swing * step if i % 2 else 0.0)
        if i % 4 == 0:
            mix_into(out, k, t, 0.6, wrap=True)
        if i in (4, 12):
            mix_into(out, s, t, 0.45, wrap=True)
        mix_into(out, h, t, 0.25 if i % 2 else 0.12, wrap=True)
        if bass[i]:
            mix_into(out, pluck(note_hz(bass[i]), step * 1.8, saw_partials(8), step * 0.8), t, 0.35, wrap=True)
        if lead[i]:
            parts = square_partials(7) if bright else ((1, 1.0), (2, 0.25), (3, 0.1))
            mix_into(out, pluck(note_hz(lead[i]), step * 2.5, parts, step * 1.2), t, 0.22, wrap=True)
    for beat_index, chord in enumerate(chords):
        t = beat_index * beat + 2 * step
        for name in chord:
            mix_into(out, pluck(note_hz(name), step * 1.5, ((1, 1.0), (2, 0.4), (3, 0.2)), step * 0.5), t, 0.12, wrap=True)
    return normalise(soft_clip(out, 1.2), 0.75)


def gameplay_music(rng):
    bass = ["C2", None, "C3", None, "G2", None, "A2", None, "F2", None, "F3", None, "G2", None, "B2", None]
    chords = [("E4", "G4", "C5"), ("E4", "A4", "C5"), ("F4", "A4", "C5"), ("D4", "G4", "B4")]
    lead = ["E5", None, "G5", None, None, "E5", "D5", None, "C5", None, "D5", None, "E5", None, None, None]
    return music_loop(rng, 110.0, bass, chords, lead, swing=0.15)


def bonus_music(rng):
    bass = ["A2", "A2", None, "A3", "F2", "F2", None, "F3", "C3", "C3", None, "C4", "G2", "G2", None, "G3"]
    chords = [("C5", "E5", "A5"), ("C5", "F5", "A5"), ("C5", "E5", "G5"), ("B4", "D5", "G5")]
    lead = ["A5", "C6", "E6", "C6", "A5", "C6", "F6", "C6", "G5", "C6", "E6", "C6", "G5", "B5", "D6", "B5"]
    return music_loop(rng, 132.0, bass, chords, lead, bright=True)


CLIPS = {
    "break": win_break,
    "pick": pick_blip,
    "click": ui_click,
    "music_gameplay": gameplay_music,
    "music_bonus": bonus_music,
    "shot": gun_shot,
    "explosion": explosion,
    "splash": splash,
    "buzz": electric_buzz,
    "fire": fire_crackle,
    "saw": circular_saw,
    "pop": pop,
    "bell": bell,
    "engine": engine,
    "whoosh": whoosh,
    "thud": thud,
    "squeak": squeak,
    "zap": zap,
    "ding": ding,
    "cheer": cheer,
}


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "audio")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CLIPS.items():
        # One generator per clip, so editing one clip leaves the others' files unchanged.
        samples = make(random.Random(name))
        write_wav(os.path.join(out_dir, name + ".wav"), samples)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")


# --- the drill, the electric chair, the syringe and the security gate ---------------------------

def power_drill(rng):
    """A cordless drill running free: a high motor whine over the gearbox's buzz and a rattle; loops."""
    n = 1.05
    wobble = lambda t: 1.0 + 0.015 * math.sin(TAU * 4.0 * t)
    motor = tone(n, lambda t: 220.0 * wobble(t), saw_partials(20))
    whine = tone(n, lambda t: 1760.0 * wobble(t), ((1, 1.0), (2, 0.35), (3, 0.1)))
    gears = bandpass(noise(n, rng), 1200.0, 1.5)
    gears = [g * (0.6 + 0.4 * math.sin(TAU * 40.0 * i / RATE)) for i, g in enumerate(gears)]
    out = [0.45 * m + 0.35 * w + 0.6 * g for m, w, g in zip(motor, whine, gears)]
    return normalise(make_loop(soft_clip(normalise(out), 1.4), 1.0), 0.75)


def lever_clunk(rng):
    """A big knife switch thrown home: a metal scrape, a heavy clunk and a fat spark."""
    scrape = envelope(bandpass(noise(0.12, rng), 2600.0, 2.0), 0.01, 0.05)
    out = silence(0.6)
    mix_into(out, scrape, 0.0, 0.5)
    clunk = envelope(tone(0.3, lambda t: 90.0 + 120.0 * math.exp(-t * 30.0), ((1, 1.0), (2, 0.5), (3, 0.25))),
                     0.001, 0.06)
    mix_into(out, clunk, 0.1, 1.2)
    knock = envelope(bandpass(noise(0.08, rng), 700.0, 3.0), 0.0005, 0.015)
    mix_into(out, knock, 0.1, 1.5)
    spark = envelope(highpass(noise(0.35, rng), 3500.0), 0.001, 0.09)
    mix_into(out, [v if rng.random() < 0.5 else 0.0 for v in spark], 0.11, 0.8)
    return fade_edges(normalise(soft_clip(out, 1.3)))


def needle_inject(rng):
    """A syringe pressed home: a squeak of the plunger, a wet hiss and a gulp."""
    n = 0.9
    squeak = envelope(tone(0.25, lambda t: 900.0 + 500.0 * t, ((1, 1.0), (2, 0.4), (3, 0.2))), 0.01, 0.08)
    hiss = bandpass(noise(n, rng), lambda t: 2500.0 - 1200.0 * t / n, 1.2)
    hiss = [v * math.sin(math.pi * min(1.0, i / (0.7 * RATE))) for i, v in enumerate(hiss)]
    out = silence(n)
    mix_into(out, squeak, 0.0, 0.7)
    mix_into(out, hiss, 0.0, 0.9)
    gulp = envelope(tone(0.12, lambda t: 400.0 - 2000.0 * t, ((1, 1.0), (2, 0.3))), 0.005, 0.04)
    mix_into(out, gulp, 0.68, 0.8)
    return fade_edges(normalise(out), 0.01)


def gate_alarm(rng):
    """A security gate's alarm: two harsh tones beeping in turn, twice, for as long as it takes the
    gate to stop its belt and break what set it off."""
    out = silence(1.6)
    for k in range(4):
        beep = adsr(tone(0.36, (1046.5, 784.0)[k % 2], square_partials(9)), 0.005, 0.03, 0.8, 0.02)
        mix_into(out, beep, k * 0.4, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.2), 0.75))


def conveyor_belt(rng):
    """A conveyor running: a low motor hum, the belt's seams ticking over the rollers; loops."""
    n = 1.05
    hum = tone(n, 60.0, saw_partials(10))
    hum = lowpass(hum, 400.0)
    out = [0.5 * v for v in hum]
    for i in range(8):
        tick = envelope(bandpass(noise(0.03, rng), 1500.0, 2.0), 0.0005, 0.008)
        mix_into(out, tick, i * 0.125, 0.6, wrap=True)
    rumble = lowpass(noise(n, rng), 250.0)
    out = [a + 1.5 * b for a, b in zip(out, rumble)]
    return normalise(make_loop(out, 1.0), 0.6)


def electrocution(rng):
    """The current through a body for a second and a half: a mains buzz swelling under dense arcing
    crackle, cut off at the end."""
    n = 1.6
    hum = tone(n, lambda t: 100.0 + 15.0 * t, saw_partials(30))
    hum = highpass([math.tanh(4.0 * v) for v in hum], 200.0)
    arcs = [0.0] * int(n * RATE)
    i = 0
    while i < len(arcs):
        length = int(rng.uniform(0.003, 0.03) * RATE)
        if rng.random() < 0.35 + 0.3 * i / len(arcs):
            for k in range(min(length, len(arcs) - i)):
                arcs[i + k] = rng.uniform(-1.0, 1.0)
        i += length
    arcs = highpass(arcs, 2000.0)
    out = [(0.55 * h + 0.45 * a) * (0.6 + 0.4 * j / len(hum)) for j, (h, a) in enumerate(zip(hum, arcs))]
    return fade_edges(normalise(out, 0.85), 0.02)


def heart_monitor(rng):
    """A ward's heart monitor: a clean beep once a second over a faint hiss; loops."""
    out = [0.02 * v for v in lowpass(noise(1.0, rng), 3000.0)]
    beep = adsr(tone(0.12, 1000.0, ((1, 1.0), (2, 0.1))), 0.004, 0.02, 0.7, 0.04)
    mix_into(out, beep, 0.05, 1.0)
    return normalise(out, 0.6)


CLIPS.update({
    "monitor": heart_monitor,
    "shock": electrocution,
    "drill": power_drill,
    "clunk": lever_clunk,
    "inject": needle_inject,
    "alarm": gate_alarm,
    "conveyor": conveyor_belt,
})


# --- the piranha tank ----------------------------------------------------------------------------

def aquarium(rng):
    """A big aquarium's pump: a soft hum under a stream of small bubbles rising; loops."""
    n = 2.0
    out = silence(n)
    hum = tone(n, 100.0, ((1, 1.0), (2, 0.4), (3, 0.15)))
    mix_into(out, [0.08 * v for v in hum])
    mix_into(out, bandpass(noise(n, rng), 500.0, 0.8), 0.0, 0.12)
    for _ in range(60):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(500.0, 1400.0)
        bubble = envelope(tone(0.03, lambda s, f0=f0: f0 * (1.0 + 15.0 * s)), 0.001, 0.008)
        mix_into(out, bubble, t, rng.uniform(0.08, 0.25), wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.5)


def piranha_frenzy(rng):
    """Piranhas at their prey: a churning splash, snapping jaws in a quick crowd, then bubbles."""
    n = 1.6
    out = silence(n)
    churn = bandpass(noise(n, rng), lambda t: 900.0 + 600.0 * math.sin(TAU * 5.0 * t), 0.8)
    churn = [v * math.sin(math.pi * i / len(churn)) for i, v in enumerate(churn)]
    mix_into(out, churn, 0.0, 0.9)
    for _ in range(22):
        t = rng.uniform(0.05, 1.3)
        snap = envelope(bandpass(noise(0.05, rng), rng.uniform(1800.0, 3200.0), 4.0), 0.0005, 0.008)
        knock = envelope(tone(0.05, rng.uniform(180.0, 260.0)), 0.0005, 0.012)
        mix_into(out, snap, t, rng.uniform(0.8, 1.4))
        mix_into(out, knock, t, 0.5)
    return fade_edges(normalise(soft_clip(out, 1.2)), 0.02)


CLIPS.update({
    "aquarium": aquarium,
    "piranhas": piranha_frenzy,
})


def caramel_boil(rng):
    """A pot of thick caramel on the boil: slow, heavy bubbles gulping up through it; loops."""
    n = 2.4
    out = silence(n)
    mix_into(out, lowpass(noise(n, rng), 300.0), 0.0, 0.25)
    for _ in range(26):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(110.0, 260.0)
        gulp = envelope(tone(0.12, lambda s, f0=f0: f0 * (1.0 + 4.0 * s), ((1, 1.0), (2, 0.3))), 0.004, 0.035)
        mix_into(out, gulp, t, rng.uniform(0.3, 0.7), wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.5)


def caramel_sizzle(rng):
    """Something dropped into boiling caramel: a thick splash, then a fierce sizzle dying away."""
    n = 1.5
    out = silence(n)
    mix_into(out, envelope(bandpass(noise(0.3, rng), 500.0, 1.0), 0.005, 0.08), 0.0, 1.2)
    hiss = highpass(noise(n, rng), 3000.0)
    hiss = [v * math.exp(-i / (0.5 * RATE)) * (0.6 + 0.4 * rng.random()) for i, v in enumerate(hiss)]
    mix_into(out, hiss, 0.03, 0.8)
    return fade_edges(normalise(out), 0.02)


CLIPS.update({
    "bubbling": caramel_boil,
    "sizzle": caramel_sizzle,
})


def darts_murmur(rng):
    """A darts night: a room's low murmur of voices, a glass clinking now and then; loops."""
    n = 3.0
    out = silence(n)
    for _ in range(10):
        f0 = rng.uniform(110.0, 220.0)
        t0 = rng.uniform(0.0, n)
        length = rng.uniform(0.6, 1.4)
        voice = tone(length, lambda t, f0=f0: f0 * (1.0 + 0.08 * math.sin(TAU * 3.0 * t)), saw_partials(10))
        voice = bandpass(voice, rng.uniform(500.0, 900.0), 2.0)
        mix_into(out, adsr(voice, 0.1, 0.2, 0.7, 0.3), t0, rng.uniform(0.1, 0.25), wrap=True)
    mix_into(out, bandpass(noise(n, rng), 400.0, 0.7), 0.0, 0.15)
    for t in (0.7, 2.2):
        mix_into(out, envelope(tone(0.3, 2600.0, ((1, 1.0), (2.7, 0.4))), 0.001, 0.06), t, 0.12, wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.45)


CLIPS.update({
    "murmur": darts_murmur,
})


if __name__ == "__main__":
    main()
