// Writes the reference tables of the scheduler tests from ts-fsrs 4.x (FSRS-5, default weights,
// fuzz off), the scheduler of the open-spaced-repetition project.
//   node reference.mjs SCHEDULER.tsv MEMORY.tsv
// SCHEDULER.tsv: sequences of ratings given to one new card through ts-fsrs's default scheduler,
// at times on different days (early, on time and late) and some the same day; after each rating
// the card as ts-fsrs leaves it. MEMORY.tsv: the bare memory model, FSRS.next_state, on random
// memories, gaps and ratings. Times are seconds since 1970 UTC; ts-fsrs counts elapsed days as
// UTC calendar days.
import { writeFileSync } from 'node:fs'
import { createEmptyCard, fsrs, generatorParameters, FSRSVersion } from 'ts-fsrs'

// mulberry32: a small seeded generator, so that the tables are the same at every run.
function generator(seed) {
  let a = seed >>> 0
  return () => {
    a = (a + 0x6d2b79f5) >>> 0
    let t = a
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}
const random = generator(20260302)
const between = (low, high) => low + Math.floor(random() * (high - low + 1))
const pick = (weights) => {
  let x = random() * weights.reduce((a, b) => a + b, 0)
  for (let i = 0; i < weights.length; ++i) {
    x -= weights[i]
    if (x < 0) return i
  }
  return weights.length - 1
}

const DAY = 86400
const HOUR = 3600
const seconds = (date) => Math.round(date.getTime() / 1000)
const dayOf = (t) => Math.floor(t / DAY)
const fixed = (x) => x.toPrecision(17)

// The moment of the next rating of `card`, last rated at `last`.
function nextMoment(card, last, style) {
  const due = seconds(card.due)
  const hourOfDay = between(6, 22) * HOUR + between(0, 59) * 60
  if (card.scheduled_days === 0) {
    // Due within minutes: at once, later the same day, or days later.
    if (style < 0.45) return due
    if (style < 0.6) {
      const later = due + between(1, 120) * 60
      return dayOf(later) === dayOf(last) ? later : due
    }
    return (dayOf(due) + between(1, 4)) * DAY + hourOfDay
  }
  const interval = card.scheduled_days
  let day
  if (style < 0.3 && interval > 1) day = dayOf(last) + between(1, interval - 1) // early
  else if (style < 0.6) day = dayOf(due) // on its day
  else day = dayOf(due) + between(1, Math.max(1, Math.round(interval * 1.5))) // late
  return day * DAY + hourOfDay
}

const schedulerRows = [
  ['sequence', 'retention', 'step', 'at', 'rating', 'state', 'stability', 'difficulty',
   'scheduled_days', 'due', 'elapsed_days', 'reps', 'lapses'].join('\t'),
]

function rateThrough(name, retention, ratings, moments) {
  const f = fsrs(generatorParameters({ enable_fuzz: false, request_retention: retention }))
  const start = moments[0]
  let card = createEmptyCard(new Date(start * 1000))
  let last = start
  for (let i = 0; i < ratings.length; ++i) {
    const at = i === 0 ? start : moments[i] ?? nextMoment(card, last, random())
    const { card: next, log } = f.next(card, new Date(at * 1000), ratings[i])
    schedulerRows.push([name, retention, i + 1, at, ratings[i], next.state, fixed(next.stability),
      fixed(next.difficulty), next.scheduled_days, seconds(next.due), log.elapsed_days, next.reps,
      next.lapses].join('\t'))
    card = next
    last = at
  }
}

const START = Date.UTC(2026, 2, 2, 9, 0) / 1000
// Named cases first: what a learner meets most often.
rateThrough('GoodEveryTime', 0.9, [3, 3, 3, 3, 3, 3, 3, 3], [START])
rateThrough('AgainThenGoodAtOnce', 0.9, [1, 3, 3, 3], [START, START + 60])
rateThrough('AgainThenEasyAtOnce', 0.9, [1, 4, 3], [START, START + 60])
rateThrough('FirstEasyThenLapse', 0.9, [4, 1, 3, 3, 2, 3], [START])
rateThrough('LearningWordRatedNextDay', 0.9, [3, 3, 3], [START, START + DAY + 2 * HOUR])
rateThrough('HardAllTheWay', 0.9, [2, 2, 2, 2, 2, 2], [START])
rateThrough('AgainAgainAgain', 0.9, [1, 1, 1, 1, 3, 1, 1, 3], [START])
for (let n = 1; n <= 60; ++n) {
  const retention = n % 10 === 3 ? 0.8 : n % 10 === 7 ? 0.95 : 0.9
  const length = between(5, 14)
  const ratings = Array.from({ length }, () => 1 + pick([15, 15, 50, 20]))
  rateThrough(`Random${String(n).padStart(2, '0')}`, retention, ratings,
    [START + between(0, 40) * DAY + between(0, 12) * HOUR])
}

// The memory model alone: random memories, gaps of 0 to 400 days and ratings.
const memoryRows = [['stability', 'difficulty', 'days', 'rating', 'next_stability',
  'next_difficulty'].join('\t')]
const model = fsrs(generatorParameters({ enable_fuzz: false }))
for (let n = 0; n < 300; ++n) {
  const stability = n % 4 === 0 ? between(1, 99) / 100 : between(1, 500000) / 100
  const difficulty = between(100, 1000) / 100
  const days = n % 5 === 0 ? 0 : between(1, 400)
  const rating = 1 + pick([25, 25, 25, 25])
  const next = model.next_state({ stability, difficulty }, days, rating)
  memoryRows.push([stability, difficulty, days, rating, fixed(next.stability),
    fixed(next.difficulty)].join('\t'))
}

const banner = `# Made by tools/ts_fsrs_reference/make_reference.sh with ts-fsrs ${FSRSVersion}; do not edit.`
writeFileSync(process.argv[2], [banner, ...schedulerRows, ''].join('\n'))
writeFileSync(process.argv[3], [banner, ...memoryRows, ''].join('\n'))
