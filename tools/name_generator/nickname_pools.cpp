/*
 * Holds the word and symbol lists that NicknameComposer draws from. Each function returns a span
 * over a static array of literals, so the views stay valid for the whole run. The composer adds
 * linking words such as "的", "之" and "の" itself, so the pools on either side of them leave them
 * out. Phrases, CountedCreatures and WrappingPairs need a fixed byte layout, because the composer
 * cuts their entries at byte offsets. Changing, adding or reordering entries can change the names
 * a seed gives.
 */
#include "tools/name_generator/nickname_pools.h"

// clang-format off
// The pools read best as the columns they were written in.

std::span<const std::string_view> NicknamePools::Phrases() {
    // Each entry must be 12 bytes long, because JoinedPhrase cuts at byte 6. A five-character
    // phrase would be cut off-centre, and an entry under 6 bytes would make substr throw.
    static constexpr std::string_view WORDS[] = {
        "醉卧听雨", "浅笑安然", "半夏微凉", "落花无声", "清风徐来", "烟雨江南", "一笑倾城", "独钓寒江",
        "梦里花落", "南城旧梦", "北巷深秋", "长夜未央", "繁华落尽", "浮生若梦", "人间四月", "月下独酌",
        "青灯古卷", "江湖夜雨", "白衣胜雪", "剑指天涯", "策马奔腾", "笑看风云", "听风观雨", "岁月静好",
        "时光荏苒", "初心不负", "陌上花开", "桃花微醺", "山河无恙", "星河滚烫", "风起长安", "孤城暮雪",
        "寒江孤影", "一叶知秋", "半盏清茶", "故人西辞", "烟花易冷", "倾城月光", "青衫烟雨", "落日余晖",
        "晚风轻吟", "夏末微凉", "往事随风", "清欢渡口", "长安故里", "踏雪寻梅", "醉卧沙场", "风华绝代",
        "雪落无痕", "天涯浪子", "江湖过客", "一世长安", "白首不离", "梦回唐朝", "染指流年", "素笺淡墨",
        "望穿秋水", "细雨微风", "墨染青衣", "竹林听风", "星落凡尘", "逆风飞翔", "乘风破浪", "九天揽月",
        "仗剑天涯", "少年游侠", "酒醉江湖", "闲云野鹤", "一蓑烟雨", "春风十里", "明月清风", "山川湖海",
        "人间烟火", "一剑霜寒", "浅唱离歌", "时光不老", "南风过境", "旧城以西", "花开半夏", "暮色四合",
        "夜雨听风", "煮酒论剑", "剑舞红尘", "红尘过客", "醉梦红尘", "一眼万年", "星辰大海", "海上明月",
        "风吹麦浪", "日落西山", "孤星独行", "长风破浪", "笑忘浮生", "倾听雨声", "温柔半两", "余生多喜",
        "花落无言", "十里桃花", "烟雨蒙蒙", "秋水长天", "凉风有信", "枕上诗书", "醉里挑灯", "落雪无声",
        "一梦三生", "青丝暮雪", "浪迹天涯", "月满西楼", "清茶淡饭", "独倚西楼", "踏月而来", "北城以北",
        "南笙一梦", "深巷旧人", "微光倾城", "我心飞扬", "风轻云淡", "云淡风轻", "安之若素", "心如止水",
        "不问归期", "归去来兮", "逐梦少年", "追风少年", "晚风与你", "白日梦想", "林深见鹿", "月色撩人",
    };
    return WORDS;
}

// Used whole with no mark or word added, so entries may differ in length, here from three
// characters to seven.
std::span<const std::string_view> NicknamePools::Playful() {
    static constexpr std::string_view WORDS[] = {
        "奶茶续命", "熬夜冠军", "干饭人", "摸鱼达人", "咸鱼翻身", "躺平青年", "柠檬精", "今天不加班",
        "隔壁老王", "路过的酱油", "打酱油的", "快乐星球", "干饭第一名", "早睡早起", "我想静静", "不想起床",
        "别吵我睡觉", "今天也要加油", "人间清醒", "退堂鼓选手", "拖延症晚期", "选择困难症", "社恐本恐",
        "没有感情的杀手", "秃头少女", "不吃香菜", "我就看看", "随便取个名", "名字不重要", "起名好难",
        "菜就多练", "全场最佳", "带我飞", "求带躺", "稳住别浪", "苟到最后", "能苟就苟", "一波带走",
        "等我上线", "掉线大师", "开局一把刀", "奶妈别跑", "战术后仰", "王者归来", "天选之子", "躺赢专家",
        "钢铁直男", "养猫的人", "吃饱了再说", "减肥明天开始", "一顿不吃饿得慌", "今天吃什么", "月薪三千",
        "专业背锅", "背锅侠", "复活甲", "血条见底", "满血复活", "再来一局", "最后一把", "先睡为敬",
        "干了这碗", "佛系玩家", "快乐肥宅", "可乐加冰", "西瓜最甜", "冰镇可乐", "泡面加蛋", "火锅底料",
        "辣条大王", "薯条分你", "烤串不加辣", "周末不上班", "放假快乐", "暑假作业", "迟到大王", "起床困难户",
    };
    return WORDS;
}

// An entry stands alone, takes marks from Ornamented or follows a Latin word, as in "Sunny丶晚风", so
// it has to read as a name by itself.
std::span<const std::string_view> NicknamePools::Moods() {
    static constexpr std::string_view WORDS[] = {
        "凉城", "浅笑", "夜雨", "温柔", "安静", "寂寞", "南风", "北巷", "清欢", "故人", "旧梦", "薄荷",
        "微凉", "晚风", "初心", "半夏", "离歌", "孤影", "星辰", "流年", "花开", "落雪", "暖阳", "倾城",
        "清风", "长歌", "轻狂", "浮生", "如初", "未央", "南笙", "北辰", "青柠", "素年", "锦瑟", "烟雨",
        "白露", "霜降", "惊蛰", "清明", "稚气", "晴天", "阳光", "微光", "月光", "浅夏", "深秋", "初雪",
        "归途", "天涯", "远方", "海风", "过客", "旧人", "念旧", "无言", "心安", "随风", "如风", "若水",
    };
    return WORDS;
}

// An entry stands alone, before a number as in "小七666", or after a Latin word as in "Lucky°团子".
std::span<const std::string_view> NicknamePools::PetNames() {
    static constexpr std::string_view WORDS[] = {
        "阿飞", "大白", "小鱼儿", "糖糖", "果果", "阿狸", "阿呆", "小七", "十一", "阿九", "二狗", "铁柱",
        "翠花", "大壮", "小胖", "阿杰", "阿宝", "团子", "丸子", "豆豆", "毛毛", "小满", "阿木", "喵喵",
        "多多", "乐乐", "小新", "小葵", "阿星", "小白", "小黑", "小乖", "阿瓜", "胖虎", "小可", "阿柒",
        "小北", "小南", "阿伟", "阿强", "小六", "阿离", "小蛮", "小唯", "念念", "安安", "小宇", "大熊",
    };
    return WORDS;
}

// Entries go directly before "的" and do not end in it themselves: "迷路" and "企鹅" give "迷路的企鹅".
// QualifiedCounted puts the same words after a measure word, so an entry must suit both places.
std::span<const std::string_view> NicknamePools::Qualities() {
    static constexpr std::string_view WORDS[] = {
        "正经", "孤独", "安静", "害羞", "快乐", "忧伤", "傲娇", "迷路", "温柔", "认真", "倔强", "沉默",
        "寂寞", "贪吃", "慵懒", "勇敢", "骄傲", "迷糊", "无聊", "可爱", "发呆", "淡定", "暴躁", "善良",
        "失眠", "流浪", "会飞", "爱笑", "怕冷", "爱哭", "单身", "神秘", "低调", "高冷", "呆萌", "机智",
        "冷漠", "逗比", "努力", "熬夜", "路过", "睡不醒", "不睡觉", "爱吃鱼", "会唱歌", "不吃香菜",
        "爱喝奶茶", "想回家", "没头脑", "不开心", "跑得快", "会发光", "打酱油", "爱做梦", "爱吃糖",
        "会魔法", "长不高", "想放假", "不会游泳", "想吃火锅", "怕黑", "爱睡觉", "掉线", "迟到",
    };
    return WORDS;
}

// Nouns that follow "的", either after a quality or after a Latin word as in "Lucky的猫".
std::span<const std::string_view> NicknamePools::Creatures() {
    static constexpr std::string_view WORDS[] = {
        "吃货", "猫", "鱼", "少年", "咸鱼", "胖子", "兔子", "小孩", "猪", "猫咪", "狐狸", "路人",
        "大叔", "橘子", "土豆", "包子", "蘑菇", "企鹅", "熊猫", "刺猬", "骑士", "菜鸟", "萌新", "小熊",
        "鸭子", "仓鼠", "考拉", "柠檬", "西瓜", "番茄", "汤圆", "饺子", "馒头", "奶糖", "布丁", "海豚",
        "小鹿", "乌龟", "蜗牛", "章鱼", "河豚", "小怪兽", "稻草人", "少女", "姑娘", "柯基", "喵星人",
        "外星人", "旅人", "剑客", "法师", "诗人", "魔王", "勇者", "松鼠", "水母", "鲸鱼", "云朵", "星星",
    };
    return WORDS;
}

// Placed directly before a role with nothing between them: "退休" and "剑圣" give "退休剑圣".
std::span<const std::string_view> NicknamePools::Boasts() {
    static constexpr std::string_view WORDS[] = {
        "至尊", "无敌", "超级", "暴走", "绝世", "佛系", "野生", "职业", "首席", "资深", "人间", "一代",
        "宇宙", "传说", "萌萌", "快乐", "霸气", "全能", "顶级", "无情", "落魄", "退休", "隐藏", "迷你",
    };
    return WORDS;
}

// Several words, such as "剑客", also stand in Creatures. The lists are separate arrays, so an edit
// to one leaves the other as it was.
std::span<const std::string_view> NicknamePools::Roles() {
    static constexpr std::string_view WORDS[] = {
        "咸鱼", "菜鸟", "吃货", "萌新", "奶妈", "坦克", "枪神", "剑客", "刺客", "射手", "法师", "战神",
        "大侠", "锦鲤", "学渣", "学霸", "码农", "肥宅", "小可爱", "靓仔", "老司机", "打工人", "玩家", "高手",
        "少侠", "杀手", "猎人", "骑士", "游侠", "剑圣", "神枪手", "狙神", "小丑", "背锅侠", "魔法师", "大神",
    };
    return WORDS;
}

// Single characters, so Epic gives three-character names such as "风之痕", 9 bytes long.
std::span<const std::string_view> NicknamePools::EpicHeads() {
    static constexpr std::string_view WORDS[] = {
        "风", "雨", "夜", "月", "梦", "星", "雪", "云", "花", "光", "影", "魂", "剑", "冰", "海", "天",
        "心", "龙", "狼", "火", "雷", "樱",
    };
    return WORDS;
}

// Two characters each, which makes a LongEpic name four characters, or five with the star.
std::span<const std::string_view> NicknamePools::EpicLongHeads() {
    static constexpr std::string_view WORDS[] = {
        "执著", "永恒", "寂寞", "黎明", "暗夜", "天空", "午夜", "时光", "深海", "樱花", "星辰", "王者",
        "幻影", "孤独", "宿命", "流星", "荒野", "冰雪", "烈焰", "黄昏",
    };
    return WORDS;
}

// Shared by Epic and LongEpic, so a word added here can show up in both. A few words are also
// heads, and the composer does not compare the two picks.
std::span<const std::string_view> NicknamePools::EpicTails() {
    static constexpr std::string_view WORDS[] = {
        "殇", "痕", "舞", "翼", "歌", "泪", "子", "恋", "语", "约", "刃", "城", "灵", "羽", "瞳", "誓",
        "魂", "心", "梦", "雪", "眼", "光",
    };
    return WORDS;
}

// The linking "の" comes from KanaLinked and the entries hold no kana themselves, as in "夏天の约定".
std::span<const std::string_view> NicknamePools::KanaHeads() {
    static constexpr std::string_view WORDS[] = {
        "夏天", "樱花", "猫", "星空", "少女", "夜", "雪", "风", "月", "海", "梦", "小镇", "森林", "白",
        "春天", "秋天", "夏日", "初恋", "天空", "雨", "恋",
    };
    return WORDS;
}

std::span<const std::string_view> NicknamePools::KanaTails() {
    static constexpr std::string_view WORDS[] = {
        "风", "梦", "约定", "信", "歌", "泪", "心", "猫", "雪", "旅行", "日记", "诗", "花", "海",
        "物语", "回忆", "少年", "星",
    };
    return WORDS;
}

// One character each, followed by a given name as in "王小明" or by a title as in "李老师".
std::span<const std::string_view> NicknamePools::Surnames() {
    static constexpr std::string_view WORDS[] = {
        "王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙", "胡", "朱", "高", "林",
        "何", "郭", "马", "罗", "宋", "唐", "许", "沈", "叶", "苏", "韩", "顾",
    };
    return WORDS;
}

// A few entries, such as "小七", are also in PetNames, but here they follow a surname instead of
// standing alone.
std::span<const std::string_view> NicknamePools::GivenNames() {
    static constexpr std::string_view WORDS[] = {
        "小白", "小二", "大胖", "小明", "大虎", "小鱼", "大宝", "小花", "小飞", "小龙", "小凡", "小雨",
        "小七", "小九", "大强", "小美", "小萌", "小乐", "大锤", "大壮", "小宝", "大头", "二狗", "小满",
        "三岁", "一刀", "不二", "铁牛",
    };
    return WORDS;
}

// Also follows a single Latin letter in LetterTitled, as in "K先生", so a title has to work without
// a Chinese surname.
std::span<const std::string_view> NicknamePools::SurnameTitles() {
    static constexpr std::string_view WORDS[] = {
        "同学", "先生", "小姐", "老师", "师傅", "大侠", "少侠", "老板", "姑娘", "公子",
    };
    return WORDS;
}

std::span<const std::string_view> NicknamePools::Sweets() {
    static constexpr std::string_view WORDS[] = {
        "猫", "橘子", "柚子", "雪", "兔子", "土豆", "柠檬", "桃子", "西瓜", "栗子", "奶茶", "布丁",
        "芒果", "年糕", "团子", "樱桃", "月亮", "星星", "鲸鱼", "汤圆", "可乐", "饼干", "蛋挞", "草莓",
        "芝士", "泡芙", "麻薯", "豆包", "奶昔", "棉花糖",
    };
    return WORDS;
}

// Repeats some of SurnameTitles, such as "先生", but is joined to Sweets, as in "布丁先生", and not to a
// surname.
std::span<const std::string_view> NicknamePools::Honorifics() {
    static constexpr std::string_view WORDS[] = {
        "酱", "君", "先生", "小姐", "同学", "大人", "大王", "队长", "殿下", "本喵", "宝宝", "星人",
    };
    return WORDS;
}

// Counted returns these whole, so the byte layout that CountedCreatures needs does not apply here.
std::span<const std::string_view> NicknamePools::CountedThings() {
    static constexpr std::string_view WORDS[] = {
        "一颗柠檬", "一颗星星", "一颗糖", "一颗草莓", "一颗白菜", "一朵云", "一朵小花", "一棵树",
        "一块饼干", "一碗米饭", "一杯奶茶", "一条咸鱼", "一条锦鲤", "一个俗人", "一只猫", "一只企鹅",
    };
    return WORDS;
}

// Each entry starts with "一" and a one-character measure word, 6 bytes together, with the noun
// after them. "一条龙" can thus become "一条会飞的龙"; a longer measure word would have the quality
// inserted in its middle.
std::span<const std::string_view> NicknamePools::CountedCreatures() {
    static constexpr std::string_view WORDS[] = {
        "一只猫", "一只小猫", "一只兔子", "一只狐狸", "一只鸭子", "一只仓鼠", "一只熊", "一只企鹅",
        "一只刺猬", "一只考拉", "一只松鼠", "一条咸鱼", "一条小鱼", "一条龙", "一个胖子", "一个吃货",
        "一个路人", "一个俗人", "一个少年", "一个姑娘",
    };
    return WORDS;
}

// ASCII, so a letter takes one byte where a Chinese character takes three. These words open the
// name, before a separator or "的".
std::span<const std::string_view> NicknamePools::LatinWords() {
    static constexpr std::string_view WORDS[] = {
        "Lucky", "Sunny", "Miss", "King", "Angel", "Ace", "Boss", "Baby", "Kiki", "Coco", "Yuki", "Lemon",
        "Candy", "Sky", "Zero", "Dream", "Forever", "Only", "Sweet", "Cool", "Tony", "Jack", "Leo", "Max",
        "Momo", "Lily", "Amy", "Summer", "Hero", "Lucy", "Lion", "Kitty", "Neo", "Bobo", "Alice",
    };
    return WORDS;
}

std::span<const std::string_view> NicknamePools::Letters() {
    static constexpr std::string_view WORDS[] = {
        "A", "B", "C", "D", "J", "K", "L", "M", "Q", "S", "T", "V", "W", "X", "Y", "Z",
    };
    return WORDS;
}

// Kept as text and not as numbers, which preserves the leading zeros of "007".
std::span<const std::string_view> NicknamePools::Numbers() {
    static constexpr std::string_view WORDS[] = {
        "666", "888", "520", "1314", "007", "99", "2333", "9527", "521", "168", "111", "233",
    };
    return WORDS;
}

// Marks here are joined whole, so their sizes may differ: "°" takes two bytes and "☆" three.
std::span<const std::string_view> NicknamePools::TrailingMarks() {
    static constexpr std::string_view WORDS[] = {
        "〆", "°", "丶", "ゞ", "╮", "♪", "☆", "♡", "℡", "ミ", "づ", "ぃ",
    };
    return WORDS;
}

// Some of these are also trailing marks, so Ornamented can give "☆晚风☆" from two separate picks as
// well as from a wrapping pair. DistinctNames keeps such a repeat once.
std::span<const std::string_view> NicknamePools::LeadingMarks() {
    static constexpr std::string_view WORDS[] = {
        "☆", "〆", "丶", "╰", "ゞ", "ヾ", "★", "ぃ", "彡", "灬",
    };
    return WORDS;
}

// Inserted whole by JoinedPhrase, so the two-byte "·" and "°" work here as well as the three-byte
// marks.
std::span<const std::string_view> NicknamePools::JoiningMarks() {
    static constexpr std::string_view WORDS[] = {
        "丶", "〆", "°", "☆", "ゞ", "灬", "♡", "·",
    };
    return WORDS;
}

// Wrapped cuts at half the byte length: "『』" is 6 bytes and splits 3 and 3. A three-byte mark
// followed by a two-byte one would be cut at byte 2, inside the first mark, and give broken UTF-8.
std::span<const std::string_view> NicknamePools::WrappingPairs() {
    // Each entry is the opening mark followed by the closing one; both are single code points.
    static constexpr std::string_view WORDS[] = {
        "『』", "「」", "【】", "〖〗", "☆☆", "★★", "灬灬", "ゞゞ", "丶丶", "♪♪",
    };
    return WORDS;
}
// clang-format on
