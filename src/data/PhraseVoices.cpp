/*
 * Links Thai phrases to the voice clips that speak them and clip ids to English captions. Three
 * constant row lists feed two lookup tables, one keyed by Thai text and one by clip id; the wife's
 * own clips join the first table but not the second. Each table is filled by the first lookup that
 * needs it and then kept in a file-level variable. Callers normally pass a shown line to resolve
 * to get a clip id, and pass an id to caption_en to get the English text.
 */
#include "data/PhraseVoices.hpp"

#include "core/Utf8.hpp"
#include "data/VoiceLines.hpp"

namespace zt {

namespace {

// Thai lines spoken in the event scenes and break-up beats.
const std::vector<PhraseRow>& event_table() {
  // Columns are Thai text, clip id, English caption. The Thai text is a lookup key compared as a
  // whole, so the ellipsis, the question mark and inner spaces count: "บ้ายบายนะ…" and "บ้ายบายนะ…
  // ระวังตัวด้วย" are two phrases with two clips. A scene that words its line even slightly
  // differently finds no clip, so the text here and the text shown have to be edited together.
  static const std::vector<PhraseRow> rows = {
      {"คุ้มมากกก", "voice_ea_11ee9dde", "So worth itttt"},
      {"อ้าว… กลิ่นอะไร?", "voice_ea_656ba110", "Wait… what’s that smell?"},
      {"zovrek!!!", "voice_ea_b5b31f09", "ZOVREK!!!"},
      {"ที่วัดนะ!!!", "voice_ea_d671dd19", "At the TEMPLE?!"},
      {"วันนี้ดวงดีนะ…", "voice_ea_7100ff49", "Lucky day…?"},
      {"โอนเข้าทองได้เลย!", "voice_ea_4c7ed968", "Transfer it toward gold!"},
      {"กลับมาหาเงินได้!", "voice_ea_9f792fd1", "You’re earning again!"},
      {"อย่า… อย่าไปชายหาด", "voice_ea_e4c6bffe", "Don’t… don’t beach-bum"},
      {"zovrekทิ้งงาน!!!", "voice_ea_eec728eb", "Zovrek quit his life!!!"},
      {"พัทยานะ… ระวังตัว", "voice_ea_f748e917", "Pattaya… take care"},
      {"ทำไมต้องกระโดด!!!", "voice_ea_e75bb011", "Why jump?!!!"},
      {"ขึ้นระเบียงสิ…", "voice_ea_c7706ace", "Come to the balcony…"},
      {"บายๆ นะรัก", "voice_ea_3129f15f", "Bye bye, love"},
      {"คุยกับใคร?", "voice_ea_62bdcf95", "Who are you chatting with?"},
      {"ไม่ใช่กิ๊กนะ แค่เพื่อน", "voice_ea_cc6f782a", "Not a gik — just a friend."},
      {"เพิ่งมาไทยเหรอ?", "voice_ea_353b784b", "Just arrive in Thailand?"},
      {"มีอะไรซ่อนไหม?", "voice_ea_0c200de5", "Hiding something?"},
      {"กลับบ้านได้แล้ว", "voice_ea_b0a8df6b", "Time to go home."},
      {"สู้ๆ นะ… กินข้าวด้วย", "voice_ea_7c382ee4", "Fighting! …and eat rice."},
      {"เงินเดือนเข้ายัง?", "voice_ea_92d97fc8", "Salary landed yet?"},
      {"ช่วงนี้บ้านยุ่ง", "voice_ea_55dc8ae3", "The house is chaotic lately."},
      {"เล่นอะไรอยู่น่ะ?", "voice_ea_8f1a4b6e", "What are you playing with?"},
      {"งั้นโอนทองให้หนูได้ไหม", "voice_ea_57e14964", "So… gold transfer for me?"},
      {"สวัสดีค่า~", "voice_ea_dd6cea04", "Sawadee ka~"},
      {"สวยไหมชุดบาร์นี้?", "voice_ea_ccaf7f64", "Cute bar outfit?"},
      {"ก็เพราะคุณนี่แหละ", "voice_ea_93eb9dfa", "It’s because of you."},
      {"ซิลิโคนใหม่ สวยขึ้นไหม?", "voice_ea_8b2eef56", "New silicone — prettier?"},
      {"ซื้อที่ไว้ก่อน อนาคต", "voice_ea_d8a31e60", "Buy land first — for the future."},
      {"ใส่ชื่อหนูนะ ง่ายกว่า", "voice_ea_142ce68c", "Put it in my name — easier."},
      {"อนาคตของเรา~", "voice_ea_fbb92aca", "Our future~"},
      {"ไม่เป็นไร… ลองใหม่", "voice_ea_ec9c97b1", "It’s fine… try again"},
      {"ไม่กินหรอก… งั้นซื้อสองอย่าง", "voice_ea_caef7eac", "I won’t eat… okay buy two."},
      {"ไม่คุย", "voice_ea_28332b5c", "Not talking."},
      {"ลืมอะไรหรือเปล่า?", "voice_ea_5de73298", "Did you forget something?"},
      {"ชนะแล้วนะ… ของหนู", "voice_ea_6aa07d90", "I won… and it’s mine."},
      {"ตั้งใจเล่นนิดเดียวเอง", "voice_ea_7bd5b021", "I only meant to play a little."},
      {"ใช้หนี้ให้หน่อยนะรัก", "voice_ea_997f8521", "Help pay the debt, love."},
      {"รักนะจุ๊บๆ", "voice_ea_cdb22d12", "Love you, mwah."},
      {"ขึ้นใจเธอ", "voice_ea_72e5b190", "Up to you."},
      {"ไม่ได้ว่าอะไร", "voice_ea_305d6b31", "I’m not saying anything."},
      {"อืม… ก็ได้นะ", "voice_ea_e3289722", "Mm… okay then."},
      {"แอปธนาคารนี่อะไร?", "voice_ea_5d2b08ee", "What’s this bank app?"},
      {"มีบัญชีอีกใบใช่ไหม?", "voice_ea_4778973a", "You have another account, right?"},
      {"โอนออกทำไมเมื่อคืน?", "voice_ea_22d8cfaf", "Why transfer out last night?"},
      {"เซ็นตรงนี้", "voice_ea_78cb41c1", "Sign here."},
      {"อยากหย่าไหม?", "voice_ea_f7188f73", "Want a divorce?"},
      {"ค่าเลี้ยงดูโอนทุกสัปดาห์", "voice_ea_a19b61ef", "Alimony every week."},
      {"ทนายฉันพร้อมแล้ว", "voice_ea_0e5385fe", "My lawyer is ready."},
      {"บ้ายบายนะ…", "voice_ea_dad2ee22", "Bye bye…"},
      {"บ้ายบายนะ… ระวังตัวด้วย", "voice_ea_5548a32f", "Bye bye… take care."},
      {"เริ่มใหม่ได้ไหม?", "voice_ea_a58123f2", "Fresh start?"},
      {"ดิวตี้ฟรีมีของดี", "voice_ea_ec4b4bf3", "Duty-free has nice things."},
      {"ชื่อพวกนั้น…", "voice_ea_8d0f24dd", "Those names…"},
      {"ครอบครัวสำคัญนะ", "voice_ea_6db0c489", "Family is important, na."},
      {"เพื่อนเก่าค่ะ… โผล่มาเฉยๆ", "voice_ea_4fbda89b", "Old friend… just appeared, na."},
      {"สปอนเซอร์หนีแล้ว ใครจ่ายค่าเล็บ?!", "voice_ea_a91347f5", "Sponsor fled — who pays for nails?!"},
  };
  return rows;
}

// The wife's want nags that are neither a wife clip's line nor a saying.
const std::vector<PhraseRow>& nag_table() {
  // Keep the Thai texts free of spaces at either end. resolve trims the line it is asked about,
  // but these rows go into the table as they stand, so a row with a trailing space could not be
  // found. This family is entered last, which means that a nag worded exactly like a wife clip, a
  // saying or an event line would be voiced by that other clip, and its own id would never come
  // out of a lookup by text.
  static const std::vector<PhraseRow> rows = {
      {"ทองบาทเดียวเอง ไม่เยอะหรอก", "voice_nag_85751120", "Just one baht of gold. It’s not much."},
      {"วันนี้ร้านทองลดราคานะ", "voice_nag_99188226", "The gold shop has a sale today."},
      {"ถามหน่อยสิ ว่ากินข้าวยัง", "voice_nag_65c05670", "Ask me if I’ve eaten, go on."},
      {"วันนี้ยังไม่ได้ถามสักครั้งเลย", "voice_nag_2802bbfb", "You haven’t asked even once today."},
      {"ขอทุนคืนนี้หน่อย รอบนี้ได้แน่", "voice_nag_c953d210", "A stake for tonight? This round’s a sure win."},
      {"หนี้พนันนิดเดียว ช่วยจ่ายหน่อย", "voice_nag_24841f29", "The gambling debt is tiny. Help pay it."},
      {"เจ้ามือบอกว่าพรุ่งนี้ต้องจ่าย", "voice_nag_8e8b1ca0", "The bookie says pay by tomorrow."},
      {"เล่นไพ่กับเพื่อน ขอห้าพันนะ", "voice_nag_c924befd", "Cards with friends. Five thousand, na."},
      {"ไปเดินห้างกันนะ วันนี้มีโปร", "voice_nag_70c9ee97", "Let’s go to the mall, there’s a promo."},
      {"ไม่เคยพาไปไหนเลย", "voice_nag_a80b06a9", "You never take me anywhere."},
      {"คืนนี้เดทกันนะ คุณจ่าย", "voice_nag_bbfbd56a", "Date night tonight. You pay."},
      {"อยากใช้เวลากับคุณ… ที่ห้าง", "voice_nag_7b4cce36", "I want time with you… at the mall."},
      {"ที่ดินติดถนนใหญ่ ถูกมากเลย", "voice_nag_df68a03e", "Land by the big road, so cheap."},
      {"ใส่ชื่อฉันในโฉนดนะ", "voice_nag_0f341b37", "Put my name on the deed."},
      {"ป้าบอกว่าแปลงนี้ราคาจะขึ้น", "voice_nag_e6e617eb", "Auntie says this plot will go up."},
      {"ซื้อที่ดินไว้ให้ลูกเรานะ", "voice_nag_0e42971a", "Buy land for our future kids."},
      {"ไปให้อาหารควายสิ", "voice_nag_08cca17a", "Go feed the buffalo."},
      {"ควายป่วย ชาวบ้านมองอยู่นะ", "voice_nag_63a16855", "The buffalo’s sick. The village is watching."},
      {"พาควายไปอาบน้ำหน่อย", "voice_nag_d454b9c6", "Take the buffalo for a bath."},
      {"ควายผอมลง ใครจะรับผิดชอบ", "voice_nag_772f3ad0", "The buffalo’s thinner. Whose fault is that?"},
      {"ฟังฉันพูดอยู่หรือเปล่า?", "voice_nag_7c11ed3c", "Are you even listening to me?"},
      {"มองหน้าฉันสิ", "voice_nag_6c6b287e", "Look at my face."},
      {"ตอบแชทฉันด้วย", "voice_nag_c4ad2220", "Answer my chat."},
      {"กอดหน่อย", "voice_nag_15351856", "Give me a hug."},
      {"วางโทรศัพท์ลงก่อน", "voice_nag_425aef50", "Put the phone down first."},
      {"สปอนเซอร์ไม่ใช่แฟน อย่าคิดมาก", "voice_nag_d8f396cd", "A sponsor isn’t a boyfriend. Don’t overthink."},
      {"เขาให้เงิน คุณให้ความรัก ยุติธรรมดี", "voice_nag_a2c6339e", "He gives money, you give love. That’s fair."},
      {"ไปส่งที่สนามบินแล้วโบกมือเศร้าๆ นะ", "voice_nag_f027980e", "See me off and wave sadly, na."},
      {"ต้องไปทำวีซ่าอีกแล้ว", "voice_nag_a71edb81", "Another visa run again."},
      {"บันไดเครื่องบินเศร้าจังเลย", "voice_nag_b58404a0", "The plane stairs are so sad."},
      {"ไม่ต้องร้องไห้นะ เดี๋ยวก็กลับ", "voice_nag_5b58fc37", "Don’t cry, I’ll be back soon."},
      {"เก็บเงินไว้ที่ลับๆ บ้างนะ", "voice_nag_e85aeefd", "Keep some cash somewhere secret."},
      {"แยกบัญชีกันดีกว่า", "voice_nag_06171375", "Better to split the accounts."},
      {"อย่าบอกใครว่ามีเงินเก็บ", "voice_nag_9b0f5a93", "Don’t tell anyone about the savings."},
      {"เงินสำรองต้องมีไว้ เผื่อฉุกเฉิน", "voice_nag_0d9405a4", "Keep a reserve, just in case."},
      {"ยุ่งอยู่ เดี๋ยวโทรกลับ", "voice_nag_1c092b59", "Busy, I’ll call back."},
      {"สัญญาณไม่ดี", "voice_nag_fe40fe4a", "Bad signal."},
      {"อยู่กับแม่ๆ", "voice_nag_4f4fc0b7", "With Mum, with Mum."},
      {"โอเค จุ๊บๆ", "voice_nag_b16b6f32", "Okay, kiss kiss."},
  };
  return rows;
}

// The wife's sayings that have a clip of their own ("voice_say_<id>").
const std::vector<PhraseRow>& saying_table() {
  // The part of the id after "voice_say_" has to equal the saying's own id, because saying_voice
  // builds the clip id by joining the two and does not look here. Renaming a row's id alone would
  // leave saying_voice returning the old name, for which caption_en then has no caption. These
  // rows go into the phrase table before the event and nag rows, so they win when the wording is
  // the same.
  static const std::vector<PhraseRow> rows = {
      {"กินข้าวยัง?", "voice_say_gin_khao", "Have you eaten yet?"},
      {"กินข้าวหรือยังคะ?", "voice_say_gin_khao2", "Did you eat yet, na?"},
      {"เอาอีกไหม?", "voice_say_ao_mai", "Want some more?"},
      {"ไม่กินเหรอ? ไม่อร่อยเหรอ?", "voice_say_mai_kin", "Not eating? It’s not good?"},
      {"อยากกินซีฟู้ด", "voice_say_seafood", "I want seafood."},
      {"ส้มตำเผ็ดๆ สักจาน", "voice_say_somtam", "One plate of spicy somtam."},
      {"ซื้อหมูปิ้งมาด้วยนะ", "voice_say_moo_ping", "Bring grilled pork on the way."},
      {"หิวแล้ว หิวมาก", "voice_say_hungry_now", "I’m hungry. Very hungry."},
      {"อิ่มแล้ว… แต่ขอคำนึง", "voice_say_full", "I’m full… just one bite."},
      {"ไม่เผ็ดเลย จริงๆ", "voice_say_spicy", "It’s not spicy at all. Really."},
      {"แล้วแต่คุณ", "voice_say_kheun_jai", "Up to you."},
      {"แล้วแต่ แต่…", "voice_say_lae_tae", "Whatever you like, but…"},
      {"ไม่เป็นไรหรอก", "voice_say_mai_pen_rai", "It’s fine. Really."},
      {"ไม่ได้ว่าอะไรนะ", "voice_say_mai_dai_wa", "I’m not saying anything, na."},
      {"กระเป๋าเก็บไว้แล้วนะ", "voice_say_bags_ready", "My bags are already packed."},
      {"งอนแล้ว", "voice_say_ngot", "I’m sulking now."},
      {"เสียใจนะ", "voice_say_sia_jai", "I’m hurt, you know."},
      {"ลืมอีกแล้วเหรอ?", "voice_say_lueam", "You forgot again?"},
      {"วันนี้วันอะไร?", "voice_say_wan_koet", "What day is today?"},
      {"จำวันครบรอบได้ไหม?", "voice_say_anniversary", "Remember our anniversary?"},
      {"เบื่อ", "voice_say_bua", "Bored."},
      {"อะไร?", "voice_say_alai", "What?"},
      {"อืม", "voice_say_um", "Mm."},
      {"ร้อนจะตายแล้ว", "voice_say_hot", "It’s so hot I’ll die."},
      {"หนาว เปิดแอร์ทำไม", "voice_say_cold", "Cold. Why is the air on?"},
      {"ทำไมไม่บอก?", "voice_say_why", "Why didn’t you tell me?"},
      {"ฝนตก ไม่ไปไหนแล้ว", "voice_say_rain", "It’s raining. I’m not going anywhere."},
      {"อีกแล้วเหรอ", "voice_say_again", "Again?"},
      {"พอแล้ว", "voice_say_enough", "Enough."},
      {"ความผิดคุณนั่นแหละ", "voice_say_your_fault", "It’s your fault."},
      {"ไม่ได้โกรธ", "voice_say_not_mad", "I’m not angry."},
      {"หย่ากันไหม?", "voice_say_divorce_word", "Shall we divorce?"},
      {"พี่สาวฉันรู้จักทนาย", "voice_say_lawyer", "My sister knows a lawyer."},
      {"เอกสารพร้อมแล้วนะ", "voice_say_papers", "The papers are ready."},
      {"จับได้แล้วนะ", "voice_say_caught", "I caught you."},
      {"รู้เองสิ", "voice_say_ru_eng", "You should know."},
      {"สวยไหม?", "voice_say_dee_mai", "Am I pretty?"},
      {"จริงเหรอ?", "voice_say_jing_mai", "Really?"},
      {"ไม่เชื่อ", "voice_say_mai_chuea", "Don’t believe you."},
      {"ใช่ๆ", "voice_say_chai_chai", "Yes, yes."},
      {"สัญญานะ", "voice_say_promise", "Promise, na."},
      {"จำที่พูดไว้นะ", "voice_say_remember", "Remember what you said."},
      {"พูดความจริงมา", "voice_say_honest", "Tell me the truth."},
      {"เลือกเองเลย", "voice_say_up_to_you2", "You choose."},
      {"ไปไหน?", "voice_say_pai_nai", "Where are you going?"},
      {"กลับกี่โมง?", "voice_say_klap_kee_mong", "What time are you back?"},
      {"ทำไมไม่บอกก่อน?", "voice_say_tham_mai_mai_bok", "Why didn’t you ask first?"},
      {"ไม่ได้นะ", "voice_say_mai_dai_na", "No, you can’t."},
      {"โทรหาทำไมไม่รับ?", "voice_say_towl", "Why don’t you pick up?"},
      {"ส่งโลเคชันมา", "voice_say_loc", "Send me your location."},
      {"ดึกแล้วนะ", "voice_say_late", "It’s late, you know."},
      {"มานี่หน่อย", "voice_say_come_here", "Come here a sec."},
      {"รอก่อน", "voice_say_wait", "Wait."},
      {"นอนหรือยัง? ส่งรูปมา", "voice_say_night_check", "Asleep yet? Send a photo."},
      {"ไปกับใคร?", "voice_say_kap_krai", "Who are you going with?"},
      {"คุยกับใครอยู่?", "voice_say_kui_kap_krai", "Who are you chatting with?"},
      {"ผู้หญิงคนนั้นใคร?", "voice_say_ying_mai", "Who is that woman?"},
      {"หึงนะ", "voice_say_hing", "I’m jealous, you know."},
      {"ไม่ใช่กิ๊กนะ เพื่อนเฉยๆ", "voice_say_mai_chai_gik", "Not a gik. Just a friend."},
      {"อย่าหึงสิ เขาแค่ช่วยเฉยๆ", "voice_say_dont_jealous", "Don’t be jealous, he only helps."},
      {"มองอะไร?", "voice_say_look", "What are you looking at?"},
      {"ลบแชททำไม?", "voice_say_delete", "Why did you delete the chat?"},
      {"ไม่มีเงินเลย", "voice_say_mai_mee_ngern", "I have no money at all."},
      {"ช่วยหน่อยนะ", "voice_say_chuay_noi", "Help a little, na."},
      {"วันนี้ใช้เยอะ", "voice_say_wan_nee_sai", "Spent a lot today."},
      {"คุณมีเงินไหม?", "voice_say_khun_mee_mai", "Do you have money?"},
      {"ไม่แพงหรอก", "voice_say_pheeng", "It’s not expensive."},
      {"ลดราคาอยู่นะ", "voice_say_sale", "It’s on sale."},
      {"อยากได้รถใหม่", "voice_say_rot", "I want a new car."},
      {"ไปห้างกัน", "voice_say_shop_now", "Let’s go to the mall."},
      {"ของอยู่ในตะกร้าแล้ว", "voice_say_cart", "It’s in the cart already."},
      {"โอนมาหน่อย", "voice_say_transfer", "Transfer me a bit."},
      {"สแกนคิวอาร์เลย", "voice_say_qr", "Just scan the QR."},
      {"เงินเดือนออกยัง?", "voice_say_salary", "Did your salary come in?"},
      {"โบนัสเยอะไหมที่รัก?", "voice_say_bonus", "Big bonus, darling?"},
      {"ค่าทางด่วนด้วยนะ", "voice_say_toll", "The toll too, na."},
      {"ค่าจอดรถอีก", "voice_say_parking", "And the parking."},
      {"ทำบุญหน่อยนะ", "voice_say_donate", "Make a little merit, na."},
      {"ขอดูแอปธนาคารหน่อย", "voice_say_bank_app", "Let me see your bank app."},
      {"มีกี่บัญชี?", "voice_say_two_accounts", "How many accounts do you have?"},
      {"โอนไปไหนมา?", "voice_say_transfer_hide", "Where did that transfer go?"},
      {"หารกันไหม? ล้อเล่น", "voice_say_split", "Split it? Kidding."},
      {"ค่าเลี้ยงดูเดือนละเท่าไหร่ดี?", "voice_say_alimony", "How much alimony a month?"},
      {"คุณก็มีบัญชีลับใช่ไหม?", "voice_say_secret_both", "You’ve got a secret account too, right?"},
      {"อยากได้สร้อยทอง", "voice_say_tong", "I want a gold chain."},
      {"ใส่ทองแล้วสวยขึ้นนะ", "voice_say_suay", "I look prettier in gold."},
      {"เพื่อนมีทองทุกคนเลย", "voice_say_pien", "All my friends have gold."},
      {"แหวนวงนี้สวยจัง", "voice_say_ring", "This ring is so pretty."},
      {"เขาเป็นแค่สปอนเซอร์ใจดี", "voice_say_sponsor_soft", "He’s just a kind sponsor."},
      {"สปอนเซอร์แค่ซื้อข้าวให้", "voice_say_sponsor_rice", "My sponsor just buys me rice."},
      {"มีสปอนเซอร์เป็นเรื่องปกติ", "voice_say_sponsor_normal", "Having a sponsor is normal."},
      {"จีพีเอสผิด ฉันไม่ได้ไปโรงแรม", "voice_say_sponsor_gps", "The GPS is wrong. I wasn’t at a hotel."},
      {"เพื่อนเก่าทักมาเฉยๆ", "voice_say_sponsor_old_friend", "An old friend just messaged."},
      {"ตกใจอะไร? แค่สปอนเซอร์", "voice_say_sponsor_shocked", "Why so shocked? Just a sponsor."},
      {"เขาแค่ทักว่าสวัสดี", "voice_say_sponsor_hi", "He just said hi."},
      {"สปอนเซอร์จ่ายค่าทำเล็บให้", "voice_say_sponsor_nails", "The sponsor paid for my nails."},
      {"เมียเขาไม่รู้หรอก", "voice_say_sponsor_wife", "His wife doesn’t know."},
      {"สปอนเซอร์คนนี้ขี้เหนียว", "voice_say_sponsor_stingy", "This sponsor is stingy."},
      {"บล็อกเขาแล้ว จริงๆ", "voice_say_sponsor_block", "I blocked him. Really."},
      {"อย่าเมานะ", "voice_say_ya_mao", "Don’t get drunk."},
      {"เมาแล้วกลับบ้าน", "voice_say_klap_ban", "Drunk? Come home."},
      {"ไม่เอาแล้ว เบียร์พอ", "voice_say_pom_mai_ao", "No more. Enough beer."},
      {"ส่งสติกเกอร์มาทำไม", "voice_say_sticker", "Why just a sticker?"},
      {"โทรศัพท์ใครโทรมา?", "voice_say_phone", "Whose call was that?"},
      {"ออนไลน์แต่ไม่ตอบ", "voice_say_online", "Online but no reply."},
      {"ส่งหัวใจมาหน่อย", "voice_say_sticker2", "Send me a heart."},
      {"มีความลับอะไรหรือเปล่า?", "voice_say_secret", "Are you keeping a secret?"},
      {"แม่ไม่สบาย", "voice_say_mae", "Mum is sick."},
      {"น้องขอค่าเทอม", "voice_say_nong", "My little brother needs school fees."},
      {"พี่สาวจะมาพักด้วย", "voice_say_pee", "My sister is coming to stay."},
      {"ต่อเติมบ้านให้แม่นะ", "voice_say_ban", "Let’s extend Mum’s house."},
      {"กลับบ้านนอกกัน", "voice_say_ban_nok", "Let’s go back to the village."},
      {"ที่ดินแปลงนี้ถูกมาก", "voice_say_tee_din", "This plot is so cheap."},
      {"ใส่ชื่อฉันนะ", "voice_say_chue_chan", "Put it in my name."},
      {"ซื้อหวยงวดนี้ด้วย", "voice_say_huay", "Buy a lottery ticket this round."},
      {"ได้แน่ ครั้งนี้ได้แน่", "voice_say_chai_dai", "We’ll win for sure this time."},
      {"เสียนิดเดียวเอง", "voice_say_chai_laew", "Only lost a little."},
      {"ควายหิวแล้วนะ", "voice_say_kwai", "The buffalo’s hungry."},
      {"ควายดูไม่สบาย", "voice_say_buffalo2", "The buffalo looks unwell."},
      {"น่ารักเนอะ", "voice_say_na_rak", "Cute, isn’t it?"},
      {"แฟนใครเนี่ย", "voice_say_fan", "Whose boyfriend is this?"},
      {"คิดถึงนะ ส่งเงินมาด้วย", "voice_say_miss", "Miss you. Send money too."},
      {"ตอนจ่ายเงินคุณน่ารักที่สุด", "voice_say_cute_pay", "You’re cutest when you pay."},
      {"คิดถึงจัง", "voice_say_miss2", "I miss you so much."},
      {"รักคุณนะ", "voice_say_love_u", "I love you."},
      {"ไปเที่ยวกันไหม?", "voice_say_pai_teal", "Shall we take a trip?"},
      {"พาไปเดินห้างหน่อย", "voice_say_mall", "Take me to the mall."},
      {"ขอค่าแกร็บหน่อย", "voice_say_grab", "Give me Grab money."},
      {"ฉันสวยไหม?", "voice_say_chalor", "Am I beautiful?"},
      {"ถ่ายรูปให้หน่อย", "voice_say_photo", "Take my photo."},
      {"รูปนี้ไม่สวย ลบเลย", "voice_say_filter", "This photo’s ugly. Delete it."},
      {"แดดแรง ดำหมดแล้ว", "voice_say_sun", "Harsh sun. I’m all tanned."},
      {"ครีมหมดแล้ว", "voice_say_whitening", "My cream ran out."},
      {"รอแป๊บ แต่งหน้าแป๊บเดียว", "voice_say_ready", "Wait, just a quick make-up."},
      {"อยากทำจมูกใหม่", "voice_say_silicone", "I want a new nose."},
      {"เพื่อนทำหน้าอกมาใหม่", "voice_say_fake_tits", "My friend got new boobs."},
      {"ไปคลินิกหน่อยนะ", "voice_say_clinic", "Just a quick clinic visit."},
      {"สวยขึ้นไหม?", "voice_say_bounce", "Am I prettier now?"},
      {"ไปซื้อชุดชั้นในกัน", "voice_say_bra_shop", "Let’s go lingerie shopping."},
      {"ถ่ายจากข้างบนสิ", "voice_say_selfie_angle", "Shoot from above."},
      {"เพื่อนบอกว่าฉันแก่", "voice_say_friend_clinic", "My friend said I look old."},
      {"อย่าจับหน้า เพิ่งทำมา", "voice_say_touch_no", "Don’t touch my face. It’s new."},
      {"ไวไฟช้าอีกแล้ว", "voice_say_wifi", "The Wi-Fi’s slow again."},
      {"เปิดแอร์ให้หน่อย", "voice_say_air", "Turn on the air, please."},
      {"โอเคนะ", "voice_say_ok_na", "Okay, na."},
      {"ฝันดีนะ", "voice_say_dream", "Sweet dreams."},
      {"ไปดูหนังกันไหม", "voice_say_movie", "Shall we see a movie?"},
      {"ไปคาเฟ่กันนะ", "voice_say_cafe", "Let’s go to a café."},
      {"พูดอีกทีสิ", "voice_say_say_again", "Say it again."},
      {"ฝรั่งก็งี้แหละ", "voice_say_zovrek", "Zovreks are like that."},
      {"ฝรั่งขี้เหนียว", "voice_say_zovrek2", "Stingy zovrek."},
      {"พูดไทยชัดขึ้นนะ", "voice_say_learn_thai", "Your Thai is getting clearer."},
      {"สู้ๆ นะ", "voice_say_su_su", "Fight on!"},
      {"นอนได้แล้ว", "voice_say_sleep", "Go to sleep now."},
      {"ไปนวดกันไหม", "voice_say_massage", "Shall we get a massage?"},
      {"พรุ่งนี้วันพระนะ", "voice_say_temple", "Tomorrow is temple day."},
      {"หน้าที่สามีนะ", "voice_say_husband_duty", "It’s the husband’s duty."},
      {"นอนเร็วๆ นะ", "voice_say_sleep_early", "Sleep early, na."},
      {"อรุณสวัสดิ์ กินข้าวเช้ายัง?", "voice_say_good_morning", "Morning! Had breakfast yet?"},
      {"มารับที่สนามบินด้วยนะ", "voice_say_arrivals_line", "Pick me up at the airport."},
      {"วีซ่ายังไม่ออกเลย", "voice_say_visa_wait", "The visa isn’t out yet."},
      {"ดิวตี้ฟรีถูกกว่านะ", "voice_say_duty_free", "Duty free is cheaper."},
  };
  return rows;
}

// An empty table means "not built yet"; there is no separate flag. That works because the row
// lists are not empty, so a filled table can't be mistaken for an unbuilt one. Anything that
// cleared a table would cause a full rebuild on the next lookup. Filling takes no lock, so the
// first lookup in each table has to finish before a second thread reads it.
PhraseVoices::Table g_phrases;
PhraseVoices::Table g_captions;
// Each counter goes up inside the branch that fills its table, so it shows how often the work was
// really done: 0 before the first lookup and 1 from then on, since nothing here empties a table
// again.
int g_phrase_builds = 0;
int g_caption_builds = 0;

}  // namespace

// Returns the shared table itself and not a copy. The first call pays for the whole fill and later
// ones cost a single emptiness test. The table maps text to one id, so where several clips speak
// the same words only one of them can be reached through it; the fill order below decides which.
const PhraseVoices::Table& PhraseVoices::th_to_voice() {
  if (g_phrases.empty()) {
    ++g_phrase_builds;
    // Wife clips first, then sayings, then event and nag lines: a phrase
    // that two speakers share keeps the first id it got.
    const auto& ids = VoiceLines::ids();
    // Relies on the id list starting with the wife's clips and holding at least WIFE_COUNT
    // entries. Ids from that position on are left out, so a phrase spoken only by one of those
    // later clips is not found by its text. Inserting some other clip among the first entries
    // would make its words resolve as if they were the wife's and would push her last clip out of
    // the range.
    for (int i = 0; i < VoiceLines::WIFE_COUNT; ++i)
      g_phrases.emplace(VoiceLines::get_line(ids[static_cast<std::size_t>(i)]).th,
                        ids[static_cast<std::size_t>(i)]);
    // emplace does nothing when the key is already there, and the precedence rests on that.
    // Writing with an index assignment instead would turn it round and let the last family win.
    // For the same reason the order of this list matters: a saying beats an event line with the
    // same Thai text, and an event line beats a nag.
    for (const auto* family : {&saying_table(), &event_table(), &nag_table()})
      for (const PhraseRow& r : *family) g_phrases.emplace(r.th, r.id);
  }
  return g_phrases;
}

// Goes from clip id to English text for the three row families only. The wife's clips are not
// entered, so an id such as "voice_transfer" has no caption here, although its Thai phrase can be
// resolved.
const PhraseVoices::Table& PhraseVoices::voice_en() {
  if (g_captions.empty()) {
    ++g_caption_builds;
    // The order differs from the phrase table without any effect, because the keys here are ids
    // and each family has its own prefix: "voice_ea_", "voice_nag_" or "voice_say_". Two families
    // therefore can't claim the same key. An id repeated inside one family would keep the caption
    // of its first row.
    for (const auto* family : {&event_table(), &nag_table(), &saying_table()})
      for (const PhraseRow& r : *family) g_captions.emplace(r.id, r.en);
  }
  return g_captions;
}

// Chooses the clip for a shown line in three steps: a preferred value that already looks like a
// clip id, then the clip that speaks the Thai text, then the preferred value whatever it is. The
// result can therefore be empty, or a name without the "voice_" prefix, and the caller has to cope
// with both. For example, th " อืม " with no preference is trimmed to "อืม" and gives
// "voice_say_um", unless one of the wife's clips speaks that same word, in which case her clip's
// id comes back.
std::string PhraseVoices::resolve(std::string_view th, std::string_view preferred) {
  // Only the six-character prefix is checked, not whether such a clip exists or whether it speaks
  // this text. "voice_transfer" comes straight back whatever th holds, and the phrase table isn't
  // built for it. A preferred value shorter than the prefix simply fails the comparison, because
  // substr returns the characters there are.
  if (!preferred.empty() && preferred.substr(0, 6) == "voice_") return std::string(preferred);
  // Removes spaces and control characters at both ends, including the no-break and zero-width
  // spaces that copied text may carry. What lies between the ends is left alone, so a doubled
  // space inside a phrase still makes it a different key.
  std::string key = utf8::trim(th);
  // A blank line has no phrase to look up. Returning here also spares the table build when silent
  // lines are all that has been asked for so far.
  if (key.empty()) return std::string(preferred);
  const Table& t = th_to_voice();
  auto it = t.find(key);
  if (it != t.end()) return it->second;
  // No clip speaks this text. At this point the preferred value is either empty or lacks the
  // "voice_" prefix, and it goes back unchanged so that the caller can tell what it asked for.
  return std::string(preferred);
}

std::string PhraseVoices::saying_voice(std::string_view saying_id) {
  // Without this test an empty saying id would give the bare prefix "voice_say_", which looks like
  // a clip id: resolve would accept it as a preferred voice and never try the text. An empty
  // result lets resolve go on to the phrase lookup instead.
  if (saying_id.empty()) return {};
  // The id is joined without a lookup, so an unknown saying still yields a well-formed name.
  // "gin_khao" becomes "voice_say_gin_khao", which is a row of the saying table, while a saying
  // without a row gets an id that caption_en answers with an empty string.
  return "voice_say_" + std::string(saying_id);
}

std::string PhraseVoices::caption_en(std::string_view voice_id) {
  const Table& t = voice_en();
  // The match is exact and nothing is trimmed here, unlike in resolve, so the id has to be passed
  // just as the rows spell it.
  auto it = t.find(std::string(voice_id));
  // An empty string means that there is no caption for the id, which is the normal answer for the
  // wife's own clips and not a sign of failure. The caption is returned as a copy, so the caller
  // may change it without touching the table.
  return it == t.end() ? std::string() : it->second;
}

// These three give the raw rows in table order, as references to lists that last as long as the
// program. Reading them fills neither lookup table and leaves the build counters alone. A phrase
// that lost its place to an earlier family is still listed here with its own id, so the rows and
// the phrase table can disagree about which clip belongs to a text.
const std::vector<PhraseRow>& PhraseVoices::event_rows() { return event_table(); }
const std::vector<PhraseRow>& PhraseVoices::nag_rows() { return nag_table(); }
const std::vector<PhraseRow>& PhraseVoices::saying_rows() { return saying_table(); }
// Stays at 0 while resolve is called only with ready clip ids or blank lines, because both return
// before the table is touched. The first real phrase lookup raises it to 1.
int PhraseVoices::phrase_builds() { return g_phrase_builds; }
// Counts apart from the phrase table, since the two are filled independently: a program that only
// resolves phrases leaves this at 0. Any call to caption_en raises it to 1, even one with an
// unknown or empty id, because the table is fetched before the id is looked at.
int PhraseVoices::caption_builds() { return g_caption_builds; }

}  // namespace zt
